"""The things that stand on a battlefield, each on its foot at (0, 0), and the pieces into which they break."""

OBJECTS = {
    "crate": (26, 44, """<rect x="-21" y="-40" width="42" height="44" rx="3" fill="url(#wood)"/>
        <path d="M-7-34v32M7-34v32" stroke="#7a4522" stroke-width="1.5"/><path d="M-16-7l27-27 5 5-27 27z" fill="#e3a35c" stroke-width="2"/>
        <path d="M-21-40h42v8h-42zM-21-6h42v10h-42z" fill="#e9ad68" stroke-width="2.5"/><path d="M-16-36h.1M16-36h.1M-16-2h.1M16-2h.1"/>"""),
    "barrel": (22, 50, """<path d="M-15-44h30q5 24 0 48h-30q-5-24 0-48z" fill="url(#red)"/><path class="gloss" d="M-11-41h5q-3 20 0 42h-5q-3-22 0-42z"/>
        <path d="M-18-37h36v5h-36zM-18-9h36v5h-36z" fill="url(#steel)" stroke-width="2"/><path d="M4-44v-3h7v3" fill="#8494ad" stroke-width="2"/>
        <path d="M0-29q8 7 6 12-2 5-7 4-7-3-3-10l2 2q2-3 2-8z" fill="#ffdc52" stroke-width="1.5"/>"""),
    "watchtower": (34, 114, """<path d="M-16-52l34 26-39 26M16-52l-34 26 39 26" fill="none" stroke-width="7"/><path d="M-16-52l34 26-39 26M16-52l-34 26 39 26" fill="none" stroke="#b5733a"/>
        <path d="M-18-90h6l-4 96h-8zM18-90h-6l4 96h8z" fill="url(#wood)" stroke-width="2.5"/><rect x="-24" y="-72" width="48" height="20" rx="2" fill="url(#wood)"/>
        <path d="M-12-71v18M0-71v18M12-71v18" stroke="#6b3c1e" stroke-width="1.5"/><path d="M-30-88L0-110l30 22z" fill="url(#red)"/><path class="gloss" d="M-20-92L0-106l-4 14z"/>"""),
    "boulder": (34, 44, """<path d="M-30 5l2-22 14-18 20-4 18 13 7 31z" fill="url(#stone)"/><path class="gloss" d="M-23-17l11-15 16-3-8 12z"/>
        <path class="shade" d="M10-18l13-7 6 28h-26z"/><path d="M-4-23l14 5-4 12" fill="none" stroke-width="1.8"/><path d="M-30 5l1-12q9-5 12 3 9-2 10 9z" fill="url(#olive)" stroke-width="2"/>"""),
    "haystack": (34, 56, """<path d="M1-40l2-13" stroke-width="4"/><path d="M-30 5q0-44 30-48 30 4 30 48z" fill="url(#gold)"/><path d="M-25-19q25 9 50 0" fill="none" stroke="#a8452c" stroke-width="4"/>
        <path d="M-10-34l-5 9M2-36v10M12-33l4 8M-20-9l-2 10M-7-7v9M8-8l1 10M20-10l2 9" stroke="#c97a14" stroke-width="2"/><path class="gloss" d="M-20-26q6-12 16-14-8 6-11 15z"/>"""),
    "cactus": (30, 76, """<path d="M-20-46v12q0 10 14 10M20-54v12q0 9-14 9" fill="none" stroke-width="15"/><rect x="-10" y="-66" width="20" height="74" rx="10" fill="url(#green)"/>
        <path d="M-20-46v12q0 10 14 10M20-54v12q0 9-14 9" fill="none" stroke="#79c93c" stroke-width="9"/><path d="M-3-58v58M4-56v58" stroke="#3f9128" stroke-width="1.5" stroke-dasharray="7 4"/>
        <path d="M-6-65l-2-7 6 3 2-5 3 5 5-3-2 7z" fill="url(#pink)" stroke-width="2"/>"""),
    "urn": (26, 52, """<path d="M-9-38q-16-2-12 12M9-38q16-2 12 12" fill="none"/><path d="M-9-42v6q-22 14-2 40h22q20-26-2-40v-6z" fill="url(#rust)"/><rect x="-13" y="-47" width="26" height="7" rx="3" fill="#f5a468" stroke-width="2.5"/>
        <path d="M-18-24h36v10h-36z" fill="url(#teal)" stroke-width="1.8"/><path d="M-15-16l5-6 5 6 5-6 5 6 5-6 5 6" fill="none" stroke="#fff6e0" stroke-width="1.6"/><path class="gloss" d="M-14-26l7-7h4l-6 7z"/>"""),
    "obelisk": (26, 104, """<path d="M-15-8l5-76h20l5 76z" fill="#efc27d"/><path class="shade" d="M5-84h5l5 76h-8z"/><path d="M-10-84L0-99l10 15z" fill="url(#gold)"/>
        <path d="M-21-10h42v15h-42z" fill="#d59d58"/><path d="M-6-70q4-6 8 0-4 5-8 0zM-2-59l4 8h-8zM-7-40l3-4 3 4 3-4M-6-30h8v8h-8z" fill="none" stroke="#96592b" stroke-width="1.8"/>"""),
    "sea_chest": (30, 42, """<path d="M-24 4v-24q0-17 14-17h20q14 0 14 17v24z" fill="url(#wood)"/><path d="M-18-35v39h7v-41zM18-35v39h-7v-41z" fill="url(#gold)" stroke-width="2"/>
        <path d="M-24-19h48" stroke-width="2.5"/><rect x="-5" y="-24" width="10" height="13" rx="3" fill="url(#gold)" stroke-width="2"/><path d="M0-19v3" stroke-width="2.5"/><path class="gloss" d="M-8-33h16v4h-16z"/>"""),
    "totem": (32, 102, """<path d="M-12-80l-8-14 13 6 7-11 7 11 13-6-8 14z" fill="url(#green)" stroke-width="2.5"/><path d="M-16-40l-13-6q0 16 13 18zM16-40l13-6q0 16-13 18z" fill="url(#teal)" stroke-width="2.5"/>
        <rect x="-17" y="-82" width="34" height="88" rx="5" fill="url(#wood)"/><path d="M-17-44h34v6h-34z" fill="url(#red)" stroke-width="2"/>
        <g fill="#fff6e0" stroke-width="2"><path d="M-13-73l11 4q-9 8-11-4zM13-73l-11 4q9 8 11-4z"/><rect x="-11" y="-58" width="22" height="9" rx="3"/><circle cx="-7" cy="-28" r="4.5"/><circle cx="7" cy="-28" r="4.5"/></g>
        <path d="M-4-58v9M4-58v9" stroke-width="1.5"/><path d="M-7-28h.1M7-28h.1"/><ellipse cy="-12" rx="7" ry="6" fill="#8c2a2a" stroke-width="2"/>"""),
    "snowman": (32, 74, """<path d="M-14-26l-14-12m5 4l-6 1M14-26l14-12m-5 4v-7" fill="none" stroke-width="2.5"/><circle cy="-14" r="19" fill="url(#snow)"/><circle cy="-44" r="14" fill="url(#snow)"/>
        <path d="M-13-35q13 6 26 0v6l-4 1 1 13h-7v-12q-9 0-16-2z" fill="url(#red)" stroke-width="2"/><path d="M-17-52q2-16 17-16t17 16z" fill="url(#olive)" stroke-width="2.5"/>
        <path d="M-5-46h.1M5-46h.1M-4-17h.1M-4-8h.1" stroke-width="3.5"/><path d="M0-43l14 3-14 2z" fill="#f59b1c" stroke-width="1.3"/>"""),
    "ice_spire": (32, 88, """<path d="M-22 5l-6-40 8-10 12 16zM20 5l9-30-5-11-14 14z" fill="url(#ice)"/><path d="M-14 5l-1-64L0-84l15 22-1 67z" fill="url(#ice)"/>
        <path d="M1-80l12 19-1 64h-10z" fill="#3aa6e0" opacity=".4" stroke="none"/><path d="M-8-56v26m0 7v5" stroke="#fff"/><path d="M-28 6q4-14 16-8 12-8 22 0 14-6 18 8z" fill="url(#snow)" stroke-width="2.5"/>"""),
    "column": (28, 98, """<path d="M-15-8v-74l8-10 7 8 6-5 9 11v70z" fill="url(#stone)"/><path d="M-7-80v70M1-76v66M9-76v66" stroke="#6b6470" stroke-width="1.8"/><path class="gloss" d="M-13-80h4v70h-4z"/>
        <path d="M-19-15h38v8h-38zM-23-7h46v12h-46z" fill="#b4adab" stroke-width="2.5"/><path d="M-15-24q30-6 30-24M-15-56q14 0 22-12" fill="none" stroke="#3f9128"/>
        <path d="M-4-28q-6-10 3-11 4 6-3 11zM8-34q8 0 8 8-8 0-8-8zM-6-58q-5-9 3-10 4 5-3 10z" fill="#7cc540" stroke-width="1.4"/>"""),
    "crystal": (32, 64, """<path d="M-8 2l-19-22v-14l13 5L0-4zM8 2l20-26-1-15-13 6L0-4z" fill="url(#pink)"/><path d="M-9 2l-3-44L0-60l12 17-3 45z" fill="url(#violet)"/>
        <path class="gloss" d="M-9-42l8-13v52h-5z"/><path d="M-24 6l5-11 12 1 7-4 9 4 10-1 5 11z" fill="url(#iron)" stroke-width="2.5"/>"""),
    "basalt": (32, 84, """<path d="M-27 5v-46l9-6 10 5v47zM9 5v-58l9-5 9 6v57z" fill="#4b4058"/><path d="M-10 5v-78l10-6 11 6v78z" fill="#63566f"/><path class="gloss" d="M-8-72l8-4 8 4-8 4z"/>
        <path d="M1-62l-4 14 6 12-4 16 3 20M-18-30l3 12-4 16M18-40l-2 14 4 14" fill="none" stroke="#ff8a2b" stroke-width="2.2"/>"""),
    "supply_pod": (28, 60, """<path d="M-13-10l-9 14h-3M13-10l9 14h3M8-44l4-10" fill="none"/><circle cx="12" cy="-55" r="3" fill="#ff7a5c" stroke-width="1.8"/><path d="M-21-14q0-32 21-32t21 32q-21 14-42 0z" fill="url(#snow)"/>
        <path d="M-20-20q20 10 40 0l1 6q-21 14-42 0z" fill="url(#flame)" stroke-width="2"/><circle cy="-30" r="8" fill="url(#blue)" stroke-width="2.5"/><circle class="gloss" cx="-2" cy="-33" r="3"/>"""),
    "radar": (32, 90, """<path d="M-14-8l10-48h8l10 48zM-11-22h22l-18-16h14" fill="url(#iron)" stroke-width="2.5"/><rect x="-19" y="-12" width="38" height="17" rx="3" fill="url(#steel)"/><path d="M-11-5h5M0-5h.1" stroke="#17a5a8"/>
        <g transform="translate(0 -60) rotate(32)"><path d="M-14-6L0-22l14 16" fill="none" stroke-width="2"/><path d="M-27-6q27 30 54 0z" fill="url(#snow)"/><circle cy="-22" r="4" fill="url(#red)" stroke-width="2"/></g>"""),
    "target": (26, 64, """<path d="M-6-30l-14 35h7l13-26 13 26h7L6-30z" fill="url(#wood)" stroke-width="2.5"/><circle cy="-38" r="21" fill="url(#red)"/>
        <circle cy="-38" r="12" fill="none" stroke="#fff6e0" stroke-width="6"/><circle cy="-38" r="4" fill="#ffdc52" stroke-width="1.5"/>"""),
}

PIECES = {
    "plank": '<path d="M-12-4h21l3 3-4 1 3 4h-23z" fill="url(#wood)"/>',
    "stone": '<path d="M-10 4l1-7 8-4 9 3 2 8-10 2z" fill="url(#stone)"/>',
    "clay": '<path d="M-11 3l5-8q9-2 16 3l-3 7q-8-4-18-2z" fill="url(#rust)"/>',
    "leaf": '<rect x="-10" y="-5" width="20" height="10" rx="5" fill="url(#green)"/>',
    "straw": '<path d="M-12-4L0-2l12-3-3 5 3 4L0 2l-12 3 3-5z" fill="url(#gold)"/>',
    "ice": '<path d="M-12 1l9-6 14 2-6 8z" fill="url(#ice)"/>',
    "crystal": '<path d="M-11-3l15-2 8 5-8 5-15-2z" fill="url(#violet)"/>',
    "metal": '<path d="M-11-2l8-3 5 2 9-2-2 8-8 2-10-1z" fill="url(#iron)"/>',
}


def _inked(drawing, width):
    return f'<g class="ink" stroke-width="{width}">{drawing}</g>'


def sprites():
    for name, (half_width, height, drawing) in OBJECTS.items():
        box = f"{-half_width} {-height} {2 * half_width} {height + 10}"
        yield name, f'<svg viewBox="{box}" data-pivot="0 0">{_inked(drawing, 3)}</svg>'
    for name, drawing in PIECES.items():
        yield f"piece_{name}", f'<svg viewBox="-14 -9 28 18">{_inked(drawing, 2)}</svg>'
