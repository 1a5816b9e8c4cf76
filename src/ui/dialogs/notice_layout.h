#pragma once

#include "ui/kit/kit.h"

// A window with room for an emblem, a few lines beside it and a button below.
inline constexpr Vec2 kNoticeSize{720, 420};

void AddEmblem(Object& body, const Sprite& emblem);
// The emblem with the news beside it.
Label& AddNotice(Object& body, const Sprite& emblem, const kit::Wording& text = {});
