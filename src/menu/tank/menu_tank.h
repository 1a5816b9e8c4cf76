#pragma once

#include "engine/scene/object.h"

class AudioSource;

// A tank's animated model in the menu, the garage, a reveal or the battle's result. `AddMenuTank` makes one.
class InMenuTankController final : public Component {
public:
    int TankId = 1;
    int level = 1;
    Template LockObject;

    void ReDraw(int newLevel);
    void Dark();
    void Light();
    void ShowLock();
    void Unlock();
    void PlaySound();

    void Setup() override;
    void FrameStep() override;

private:
    void Tint(Color color);

    Ref<Object> _lock;
    Ref<AudioSource> audio;
    int lastLevel = -1000;
};
