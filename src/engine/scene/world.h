#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// A part of the engine that works on the whole world once a step: physics, animation, pointer events.
// One static instance in its source file is all it takes to join the loop.
class System {
public:
    System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    virtual void AfterPhysicsStep() {}
    virtual void BeforeFrameStep() {}
    virtual void AfterFrameStep() {}
    virtual void AfterLateFrameStep() {}
    // The old scene is gone and the new one is about to be built.
    virtual void SceneChanged() {}
    // Every object is gone.
    virtual void Reset() {}

protected:
    ~System() = default;
};

// All objects of the process, and the loop that moves them.
namespace World {

// The root of the current scene.
Object& Scene();
// The parent of the objects that outlive scenes.
Object& LongLived();
// The scene, the scenes added to it, then the long-lived objects.
const std::vector<Object*>& Roots();

// Active objects only, long-lived ones included.
Object* Find(std::string_view name);
std::vector<Object*> FindTagged(std::string_view tag);
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (const Object* root : Roots()) {
        for (T* found : root->GetAllInChildren<T>()) {
            if (found->object().IsActiveInScene()) all.push_back(found);
        }
    }
    return all;
}
int CountObjects();

// One frame: scene loads, physics steps, frame steps, named calls, sequences, animation, late steps, destruction.
void Step(double seconds);

void SetPaused(bool paused);
void RequestQuit();
bool IsQuitRequested();
// Tells the components that the game is closing, destroys them and forgets all state, as the end of the process would.
void ShutDown();

// For scene loading: destroys every scene and gives the root of an empty one; gives the root of one more scene.
Object& ReplaceScene(std::string name);
Object& AddScene(std::string name);

}  // namespace World
