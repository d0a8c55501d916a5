/*
 * Builds UI images that are laid out in reference-window units and refitted to the current window.
 * Each constructor fills source, scale, size and anchor, places dest through the pivot with Place,
 * then registers the sprite with UISystem::Add, so the registry holds this object's address. Draw
 * blits source into dest. Move and Translate change dest in window pixels and keep anchor in step
 * in reference units. Reescale rebuilds dest from anchor and size for the current window, and
 * SetTexture lays the sprite out again from a new texture.
 */
#include "UISprite.h"

#include "raylibx.h"
#include "UISystem.h"

namespace {

Rectangle wholeTexture(Texture texture) {
    return Rectangle{0, 0, static_cast<float>(texture.width),
                     static_cast<float>(texture.height)};
}

// True when either side equals the window's current side in pixels; such a sprite is stretched
// over the whole window by Reescale away from the reference size. The comparison is exact, so a
// width of 800 counts at an 800-wide window and 799.5 does not.
bool coversScreenSide(float width, float height) {
    return width == GetScreenWidth() || height == GetScreenHeight();
}

Vector2 textureSize(Texture texture) {
    return Vector2{static_cast<float>(texture.width), static_cast<float>(texture.height)};
}

}  // namespace

UISprite::UISprite(const char* file, Vector2 position, float scaleX, float scaleY,
                   PIVOT pivot, bool customDraw, float resizeFactor)
    : UISprite(LoadTexture(file), position, scaleX, scaleY, pivot, customDraw, resizeFactor) {}

UISprite::UISprite(const char* file, Vector2 position, Vector2 size, PIVOT pivot,
                   bool customDraw, float resizeFactor)
    : UIObject(pivot, customDraw, resizeFactor),
      fillsScreen(coversScreenSide(size.x, size.y)),
      anchor(position),
      size(size),
      texture(LoadTexture(file)) {
    // Scale is the per-axis ratio of the requested size to the texture: a 64x32 texture asked for
    // at 128x32 gets a scale of 2,1.
    scale = size / textureSize(texture);
    source = wholeTexture(texture);
    // Place is given the size, and its result is used as dest's top-left corner.
    Vector2 corner = Place(position, size.x, size.y);
    dest = Rectangle{corner.x, corner.y, size.x, size.y};
    UISystem::Add(*this);
}

UISprite::UISprite(Texture texture, Vector2 position, float scaleX, float scaleY, PIVOT pivot,
                   bool customDraw, float resizeFactor)
    : UIObject(pivot, customDraw, resizeFactor),
      fillsScreen(false),
      scale{scaleX, scaleY},
      source(wholeTexture(texture)),
      anchor(position),
      texture(texture) {
    // Size follows from the texture and the scale: a 100x40 texture at 3.6 gives 360x144 reference
    // pixels.
    float width = texture.width * scaleX;
    float height = texture.height * scaleY;
    Vector2 corner = Place(position, width, height);
    dest = Rectangle{corner.x, corner.y, width, height};
    size = Vector2{width, height};
    UISystem::Add(*this);
}

// No scale is given; the one that maps the texture onto size is kept.
UISprite::UISprite(Texture texture, Vector2 position, Vector2 size, PIVOT pivot,
                   bool customDraw, float resizeFactor)
    : UIObject(pivot, customDraw, resizeFactor),
      fillsScreen(coversScreenSide(size.x, size.y)),
      scale(size / textureSize(texture)),
      source(wholeTexture(texture)),
      anchor(position),
      size(size),
      dest{position.x, position.y, size.x, size.y},
      texture(texture) {
    // Here dest is not run through the pivot; the next Reescale applies it.
    UISystem::Add(*this);
}

// No scale is given; the one that maps source onto dest is kept.
UISprite::UISprite(Texture texture, Rectangle source, Rectangle dest, PIVOT pivot,
                   bool customDraw, float resizeFactor)
    : UIObject(pivot, customDraw, resizeFactor),
      fillsScreen(coversScreenSide(dest.width, dest.height)),
      scale{dest.width / source.width, dest.height / source.height},
      source(source),
      anchor{dest.x, dest.y},
      size{dest.width, dest.height},
      dest(dest),
      texture(texture) {
    UISystem::Add(*this);
}

// With origin 0,0 and rotation 0, dest's x,y is the drawn top-left corner, and source is stretched
// to dest's width and height.
void UISprite::Draw(Color tint) { DrawTexturePro(texture, source, dest, Vector2{0, 0}, 0, tint); }

// Anchor moves by the same step converted to reference units, so a later Reescale keeps the move:
// with a reference width of 800 and a 1600-wide window, a 10 px move adds 5 to anchor.x.
void UISprite::Move(Vector2 delta) {
    dest.x += delta.x;
    dest.y += delta.y;
    anchor += UISystem::ToReference(delta);
}

void UISprite::Reescale() {
    if (UISystem::AtReferenceSize()) {
        // At the reference size the constructed size holds, whatever resizeFactor.
        dest = Rectangle{anchor.x, anchor.y, size.x, size.y};
    } else if (fillsScreen) {
        dest = Rectangle{0, 0, static_cast<float>(GetScreenWidth()),
                         static_cast<float>(GetScreenHeight())};
    } else {
        // Example: reference 800x600 and window 1600x900 give a factor of max(1.5, 2) = 2, so a
        // 100x50 sprite at resizeFactor 1 becomes 200x100, and anchor 400,300 maps to 800,450.
        float factor = UISystem::ScaleFactor();
        Vector2 corner = UISystem::ToScreen(anchor);
        dest = Rectangle{corner.x, corner.y, resizeFactor * (size.x * factor),
                         resizeFactor * (size.y * factor)};
    }
    // The pivot is applied last in every case, so the x,y computed above is treated as the pivot
    // point.
    Vector2 corner = Place(Vector2{dest.x, dest.y}, dest.width, dest.height);
    dest.x = corner.x;
    dest.y = corner.y;
}

void UISprite::Unload() { UnloadTexture(texture); }

void UISprite::SetTexture(Texture texture, Vector2 scale, bool reescale) {
    this->texture = texture;
    // The new scale is taken only when both components differ from -1; a -1 in either one keeps
    // the whole old scale.
    if (scale.x != -1 && scale.y != -1) this->scale = scale;
    float width = texture.width * this->scale.x;
    float height = texture.height * this->scale.y;
    source = wholeTexture(texture);
    // Anchor is passed as it is, in reference units, so dest stays in reference pixels until
    // Reescale maps it to the window.
    Vector2 corner = Place(anchor, width, height);
    dest = Rectangle{corner.x, corner.y, width, height};
    size = Vector2{width, height};
    if (reescale) Reescale();
}

void UISprite::Translate(Vector2 position) {
    dest.x = position.x;
    dest.y = position.y;
    // Anchor receives the converted corner, so a later Reescale, which applies the pivot to the
    // mapped anchor, treats this corner as the pivot point.
    anchor = UISystem::ToReference(position);
}
