#include "Morsk.h"

#include <cmath>
#include <string>

#include "BehaviorUtils.h"
#include "EnemyHelpers.h"
#include "Icicle.h"
#include "storage/settings.h"

namespace {

// Seconds of stillness at the start of a level.
constexpr float START_DELAY = 2;
// How far beyond the screen edges an entry starts, before the screen scale.
constexpr float ENTRY_LEFT = 90;
constexpr float ENTRY_RIGHT = 70;
// Where an entry's icicle is placed relative to the walker, before the scale.
constexpr float ICICLE_GAP_LEFT = 50;
constexpr float ICICLE_GAP_RIGHT = 40;
// Chance threshold for bringing an icicle on an ordinary advanced entry.
constexpr double ICICLE_ROLL = 0.45;
// Speed of a thrown icicle, before the screen scale.
constexpr float THROW_SPEED = 350;
// A walker that turns back at a hole runs out at this multiple of its speed.
constexpr float RETREAT_FACTOR = -2;

bool isGround(const std::string& tag) {
    return tag == "Floor" || tag == "Wall" || tag == "SlidingFloor";
}

}  // namespace

MorskBehavior::MorskBehavior(GameObject& owner, GameObject& iciclePrefab)
    : Script(owner),
      baseY(owner.getComponent<Transform2D>().position.y),
      iciclePrefab(&iciclePrefab),
      audioPlayer(&owner.getComponent<AudioPlayer>()),
      animator(&owner.getComponent<Animator>()),
      collider(&owner.getComponent<Collider2D>()),
      rigidBody(&owner.getComponent<RigidBody2D>()),
      transform(&owner.getComponent<Transform2D>()) {}

MorskBehavior::MorskBehavior(GameObject& newOwner, MorskBehavior& source)
    : MorskBehavior(newOwner, *source.iciclePrefab) {
    walking = source.walking;
    onScreen = source.onScreen;
    returning = source.returning;
    facingRight = source.facingRight;
    struck = source.struck;
    floorSkip = source.floorSkip;
    lastSense = source.lastSense;
    fellIn = source.fellIn;
    skipRespawnDelay = source.skipRespawnDelay;
    startTimer = source.startTimer;
}

Component* MorskBehavior::Clone(GameObject& newOwner) {
    return new MorskBehavior(newOwner, *this);
}

void MorskBehavior::face(bool right) {
    turn_to(right, facingRight, *animator);
}

void MorskBehavior::Start() {
    baseY = transform->position.y;
    Vector2& velocity = rigidBody->velocity;
    velocity.x = rigidBody->moveSpeed.x * random_sense();
    if (velocity.x < 0) {
        transform->position.x = GetScreenWidth();
        face(false);
    } else {
        transform->position.x = -animator->GetViewDimensions().x;
    }
}

void MorskBehavior::Update() {
    const float dt = GetFrameTime();
    if (startTimer < START_DELAY) {
        startTimer += dt;
        return;
    }
    if (walking) {
        walk();
    } else if (respawnTimer >= respawnDelay || skipRespawnDelay) {
        enter();
    } else {
        respawnTimer += GetFrameTime();
    }
    Vector2& velocity = rigidBody->velocity;
    transform->position.y += velocity.y * dt;
    velocity.y += rigidBody->gravity * dt;
    floorSkip = false;
}

void MorskBehavior::walk() {
    Vector2& velocity = rigidBody->velocity;
    Vector2& position = transform->position;
    const float W = GetScreenWidth();
    const float w = animator->GetViewDimensions().x;
    if (velocity.x == 0) velocity.x = rigidBody->moveSpeed.x * lastSense;
    position.x += velocity.x * GetFrameTime();
    if (!onScreen) {
        onScreen = (position.x < W + 10 && velocity.x < 0) || (position.x + w > 10 && velocity.x > 0);
    } else if ((position.x > W && velocity.x > 0) || (position.x + w <= 0 && velocity.x < 0)) {
        onScreen = false;
        walking = false;
    }
}

void MorskBehavior::enter() {
    skipRespawnDelay = false;
    struck = false;
    fellIn = false;
    respawnTimer = 0;
    walking = true;
    (*animator)["Walk"];
    // The icicle's bottom lies 2 px below the walker's feet.
    const float h = animator->GetViewDimensions().y;
    const float ih = iciclePrefab->getComponent<Sprite>().GetViewDimensions().y;
    const float icicleY = baseY + h - ih + 2;
    if (returning) {
        enterWithIcicle(icicleY);
    } else {
        enterPlainly(icicleY);
    }
    transform->position.y = baseY;
}

void MorskBehavior::enterPlainly(float icicleY) {
    const float s = screen_scale();
    const float w = animator->GetViewDimensions().x;
    Vector2& velocity = rigidBody->velocity;
    float& x = transform->position.x;
    velocity.x = rigidBody->moveSpeed.x * random_sense();
    // On an advanced entry the icicle comes behind the walker.
    float icicleX;
    if (velocity.x >= 0) {
        x = -(ENTRY_LEFT * s + w);
        face(true);
        icicleX = x - ICICLE_GAP_LEFT * s;
    } else {
        x = GetScreenWidth() + ENTRY_RIGHT * s;
        face(false);
        icicleX = x + ICICLE_GAP_RIGHT * s;
    }
    if (advanced_ai() && blocksLeft != nullptr && random_val() > ICICLE_ROLL) {
        IcicleBehavior& icicle = spawnIcicle(icicleX, icicleY);
        icicle.players = players;
        armIcicle(icicle);
    }
}

void MorskBehavior::enterWithIcicle(float icicleY) {
    const float s = screen_scale();
    const float w = animator->GetViewDimensions().x;
    float& x = transform->position.x;
    returning = false;
    // It comes back the way it had come, pushing the icicle before it.
    rigidBody->velocity.x = rigidBody->moveSpeed.x * -lastSense;
    float icicleX;
    if (lastSense < 1) {
        x = -(ENTRY_LEFT * s + w);
        face(true);
        icicleX = x + ICICLE_GAP_LEFT * s;
    } else {
        x = GetScreenWidth() + ENTRY_RIGHT * s;
        face(false);
        icicleX = x - ICICLE_GAP_RIGHT * s;
    }
    IcicleBehavior& icicle = spawnIcicle(icicleX, icicleY);
    if (advanced_ai() && blocksLeft != nullptr) {
        icicle.players = players;
        armIcicle(icicle);
    }
}

IcicleBehavior& MorskBehavior::spawnIcicle(float x, float y) {
    GameObjectOptions options;
    options.position = Vector2{x, y};
    GameObject* icicle = GameSystem::Instantiate(*iciclePrefab, options);
    IcicleBehavior& behaviour = icicle->getComponent<Script, IcicleBehavior>();
    behaviour.floorNumber = floorNumber;
    return behaviour;
}

void MorskBehavior::armIcicle(IcicleBehavior& icicle) {
    if (!checkPlayers()) return;
    icicle.blocksLeft = blocksLeft;
    rollThrow(icicle);
}

void MorskBehavior::rollThrow(IcicleBehavior& icicle) {
    // The fewer holes the row has, the likelier a throw.
    const double r = random_val();
    const double holes = static_cast<double>(blocksTotal - *blocksLeft) / blocksTotal;
    if (r <= holes) {
        icicle.thrown = false;
        return;
    }
    Vector2& velocity = rigidBody->velocity;
    const float speed = THROW_SPEED * screen_scale();
    icicle.rigidBody->velocity.x = velocity.x > 0 ? speed : -speed;
    icicle.thrown = true;
    // The walker turns away while the icicle flies on.
    velocity.x = -velocity.x;
    face(velocity.x > 0);
}

bool MorskBehavior::checkPlayers() {
    const float vx = rigidBody->velocity.x;
    const float x = transform->position.x;
    for (GameObject* object : players) {
        if (object == nullptr) continue;
        const Player& player = object->getComponent<Script, Player>();
        const float px = player.transform->position.x;
        const bool inFront = (vx > 0 && px > x) || (vx < 0 && px < x);
        if (near_floor(player, floorNumber) && inFront) return true;
    }
    return false;
}

void MorskBehavior::Move(Vector2 delta) {
    baseY += delta.y;
}

void MorskBehavior::OnCollision(Collision c) {
    const std::string& tag = c.other->tag;
    if (isGround(tag)) {
        if (!floorSkip) stand(c);
    } else if (tag == "Hole") {
        meetHole(c);
    } else if (tag == "Player") {
        meetPlayer(c);
    } else if (tag == "Icicle") {
        meetIcicle(c);
    }
}

void MorskBehavior::stand(const Collision& c) {
    respond_y(rigidBody->velocity, c);
    // After a fall it walks on the way it was going.
    if (fellIn) rigidBody->velocity.x = rigidBody->moveSpeed.x * lastSense;
}

void MorskBehavior::meetHole(const Collision& c) {
    const Collider2D& hole = c.other->getComponent<Collider2D>();
    const int holeLeft = static_cast<int>(hole.Pos().x);
    const int holeRight = static_cast<int>(hole.size.x + holeLeft);
    const int half = (holeRight - holeLeft) / 2;
    const int myRight = static_cast<int>(collider->Pos().x + collider->size.x);
    const float myLeft = collider->Pos().x;
    Vector2& velocity = rigidBody->velocity;
    if (!fellIn && !returning) {
        const bool ahead = (facingRight && holeLeft > myRight) || (!facingRight && myLeft >= holeRight);
        if (ahead) {
            // Back out at double speed, to return at once with an icicle.
            velocity.x *= RETREAT_FACTOR;
            face(velocity.x > 0);
            returning = true;
            lastSense = sgn(velocity.x);
            skipRespawnDelay = true;
        } else {
            dropInto();
            fellIn = true;
        }
        return;
    }
    // Bringing an icicle, or already fallen once, it is carried over a hole
    // until its leading edge passes the hole's middle.
    const bool pastMiddle =
        (facingRight && myRight < holeRight && myRight >= holeLeft + half) ||
        (!facingRight && myLeft > holeLeft && myLeft <= holeLeft + half);
    if (pastMiddle) {
        dropInto();
    } else {
        stand(c);
    }
}

void MorskBehavior::dropInto() {
    Vector2& velocity = rigidBody->velocity;
    (*animator)["Stunned"];
    // A second hole in the same pass finds it already stopped: the direction
    // saved by the first stands, or it would never walk again.
    if (velocity.x != 0) lastSense = sgn(velocity.x);
    velocity.x = 0;
    floorSkip = true;
}

void MorskBehavior::meetPlayer(const Collision& c) {
    const Player& player = c.other->getComponent<Script, Player>();
    if (struck || !player.attacking || !faces_receiver(player, c)) return;
    (*animator)["Stunned"];
    struck = true;
    // It walks on reversed but keeps facing the way it was.
    rigidBody->velocity.x = -rigidBody->velocity.x;
    (*audioPlayer)["Hit"];
}

void MorskBehavior::meetIcicle(const Collision& c) {
    IcicleBehavior& icicle = c.other->getComponent<Script, IcicleBehavior>();
    Vector2& velocity = rigidBody->velocity;
    if (!icicle.thrown) {
        icicle.rigidBody->velocity.x = velocity.x;
        return;
    }
    velocity.x = -velocity.x;
    if (velocity.x != 0) face(velocity.x > 0);
    returning = true;
    // A walker that never met a hole has no saved direction; without one its
    // next entry would have no speed and it would never come back on screen.
    if (lastSense == 0) lastSense = sgn(velocity.x);
}
