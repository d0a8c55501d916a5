// Parts taken off an object while behaviours are running are released only
// when the outermost running scope ends, so a behaviour that destroys its own
// object (or a partner whose script is still on the stack) never runs on
// freed memory.
#ifndef KALVORA_ENGINE_DEFERREDRELEASE_H
#define KALVORA_ENGINE_DEFERREDRELEASE_H

#include <vector>

class Component;

class DeferredRelease {
public:
    // Marks a stretch of code during which behaviours may run.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    DeferredRelease() = delete;

    // Deletes part now, or when the outermost open scope closes.
    static void Release(Component* part);

private:
    static int openScopes;
    static std::vector<Component*> pending;
};

#endif  // KALVORA_ENGINE_DEFERREDRELEASE_H
