#include "DeferredRelease.h"

#include "Component.h"

int DeferredRelease::openScopes = 0;
std::vector<Component*> DeferredRelease::pending;

DeferredRelease::Scope::Scope() { ++openScopes; }

DeferredRelease::Scope::~Scope() {
    if (--openScopes > 0) return;
    // A released part's destructor runs no behaviour, so nothing is added
    // to the list while it is emptied.
    std::vector<Component*> parts;
    parts.swap(pending);
    for (Component* part : parts) delete part;
}

void DeferredRelease::Release(Component* part) {
    if (openScopes > 0) {
        pending.push_back(part);
    } else {
        delete part;
    }
}
