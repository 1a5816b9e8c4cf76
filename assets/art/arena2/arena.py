from _ground import earth, flower, rim, tuft, turf


def sprites():
    yield "ground", earth(1, ("#b9733f", "#a05f35", "#874c2c", "#6d3c27", "#552f24"), "#d29a66")
    yield "outline", rim("#e0a066")
    yield "grass", turf(1, "#c4f277", "#8fd943", "#3f9128", "round", (tuft("#8fd943"), flower("#fff")))
