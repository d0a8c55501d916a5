/*
 * Runs the flying enemy in one of two modes, chosen on each update by advanced_ai(). Simple mode
 * follows the first registered Player. A flight lasts flightTime seconds of the millisecond clock;
 * once off screen, the bird rests, sinking and flipping, for restTime seconds, then re-enters from
 * the target's side. Advanced mode takes one step per player below TOP_FLOOR. A sleeping bird
 * wakes by chance or when a player shares its floor, then homes on the nearest player. A
 * knocked-down bird falls below the screen and respawns asleep over a random floor.
 */
#include "Fliss.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "BehaviorUtils.h"
#include "Block.h"
#include "EnemyHelpers.h"
#include "storage/settings.h"

namespace {

// Speed a clone starts with, in plain pixels per second.
constexpr Vector2 CLONE_VELOCITY{80, 0};
// Simple mode, before the screen scale: sinking while resting, climbing or
// descending towards the target, crossing speed, entry offset and height.
constexpr float REST_SINK = 200;
constexpr float FOLLOW_CLIMB = 200;
constexpr float FLIGHT_SPEED = 100;
constexpr float ENTRY_OFFSET = 50;
constexpr float ENTRY_HEIGHT = 150;
// Vertical slack around the target before the bird climbs or descends.
constexpr float FOLLOW_MARGIN = 50;
// A resting bird flips every this many updates.
constexpr int FLAP_EVERY = 7;
// Advanced mode: homing speed, fall speed after a knock-down, chances.
constexpr float HOMING_SPEED = 100;
constexpr float KNOCKED_FALL = 300;
constexpr double WAKE_CHANCE = 0.00025;
constexpr double PERCH_ROLL = 0.95;
// Players on this floor or above no longer wake or move the birds.
constexpr int TOP_FLOOR = 9;

// A function-local static, so the clock exists on first use whatever the order of static
// initialisation.
MillisClock& millis_clock() {
    static MillisClock clock;
    return clock;
}

std::uint32_t steady_millis() {
    using namespace std::chrono;
    const auto now = steady_clock::now().time_since_epoch();
    // Truncated to 32 bits; elapsed() subtracts in unsigned arithmetic, so a wrap still gives the
    // right span, e.g. start 4294967040 and now 256 give 512 ms.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(now).count());
}

}  // namespace

void set_millis_clock(MillisClock clock) {
    millis_clock() = std::move(clock);
}

std::uint32_t millis_now() {
    if (millis_clock()) return millis_clock()();
    return steady_millis();
}

FlissBehavior::FlissBehavior(GameObject& owner)
    : Script(owner),
      // Drawn once for the prefab, in this order; every clone copies them.
      flightTime(static_cast<float>(std::rand() % 10 + 15)),
      restTime(static_cast<float>(std::rand() % 25 + 20)),
      audioPlayer(&owner.getComponent<AudioPlayer>()),
      animator(&owner.getComponent<Animator>()),
      collider(&owner.getComponent<Collider2D>()),
      rigidBody(&owner.getComponent<RigidBody2D>()),
      transform(&owner.getComponent<Transform2D>()) {}

FlissBehavior::FlissBehavior(GameObject& newOwner, FlissBehavior& source)
    : Script(newOwner),
      flightTime(source.flightTime),
      restTime(source.restTime),
      awake(source.awake),
      flapCount(source.flapCount),
      clockStart(source.clockStart),
      audioPlayer(&newOwner.getComponent<AudioPlayer>()),
      animator(&newOwner.getComponent<Animator>()),
      collider(&newOwner.getComponent<Collider2D>()),
      rigidBody(&newOwner.getComponent<RigidBody2D>()),
      transform(&newOwner.getComponent<Transform2D>()),
      facing(source.facing) {
    // The clone's rigid body gets this fixed velocity, not the source's.
    rigidBody->velocity = CLONE_VELOCITY;
}

Component* FlissBehavior::Clone(GameObject& newOwner) {
    return new FlissBehavior(newOwner, *this);
}

float FlissBehavior::elapsed() const {
    const std::uint32_t ms = millis_now() - clockStart;
    return ms / 1000.0f;
}

void FlissBehavior::turn() {
    animator->Flip();
    facing = -facing;
}

void FlissBehavior::face(float direction) {
    if (facing != direction) turn();
}

void FlissBehavior::Update() {
    // 0 marks a start not yet taken, so the first update takes the clock reading.
    if (clockStart == 0) clockStart = millis_now();
    const float dt = GetFrameTime();
    if (advanced_ai()) {
        updateAdvanced(dt);
        return;
    }
    // Simple mode follows the first player of the registry.
    auto found = GameSystem::GameObjects.find("Player");
    if (found == GameSystem::GameObjects.end() || found->second.empty()) return;
    auto& [name, player] = *found->second.begin();
    move(dt, name, player);
}

void FlissBehavior::updateAdvanced(float dt) {
    // One step per player below the top floor: with two such players an
    // awake bird moves twice per frame.
    for (GameObject* object : players) {
        if (object == nullptr) continue;
        const Player& player = object->getComponent<Script, Player>();
        if (player.floorNumber >= TOP_FLOOR) continue;
        if (awake) {
            move_ai();
            // A bird that wakes in this loop only aims; it moves from its next awake step on.
            transform->position += rigidBody->velocity * dt;
        } else if (random_val() <= WAKE_CHANCE || player.floorNumber == floorNumber) {
            move_ai();
            awake = true;
            (*animator)["Walk"];
        }
    }
}

void FlissBehavior::move(float dt, std::string, GameObject* target) {
    const Transform2D& targetTransform = target->getComponent<Transform2D>();
    // rest may end the rest through beginFlight, so the next test sees the new state and the bird
    // starts following in the same update.
    if (resting) rest(targetTransform);
    if (!resting) {
        // After flightTime the bird keeps its velocity until wholly outside the window, and only
        // then starts resting with a fresh clock reading.
        if (elapsed() < flightTime) {
            follow(targetTransform);
        } else if (outsideWindow()) {
            // The flight is over and the bird has flown off: rest.
            resting = true;
            clockStart = millis_now();
        }
    }
    // Position advances on every simple update, resting or not, so a resting bird sinks at its
    // REST_SINK speed.
    transform->position += rigidBody->velocity * dt;
}

void FlissBehavior::rest(const Transform2D& target) {
    rigidBody->velocity.y = REST_SINK * screen_scale();
    ++flapCount;
    // With FLAP_EVERY at 7, the bird flips on the 7th, 14th and 21st rest update and so on, since
    // flapCount counts across rests.
    if (flapCount % FLAP_EVERY == 0) turn();
    if (elapsed() >= restTime) beginFlight(target);
}

void FlissBehavior::beginFlight(const Transform2D& target) {
    const float s = screen_scale();
    const int windowWidth = *WINDOW_WIDTH;
    clockStart = millis_now();
    resting = false;
    (*animator)["Walk"];
    // It enters from the side the target is on.
    Vector2& position = transform->position;
    // Integer division: a 1281 px window splits at 640.
    if (target.position.x > windowWidth / 2) {
        position.x = windowWidth + ENTRY_OFFSET * s;
        rigidBody->velocity.x = -FLIGHT_SPEED * s;
        face(-1);
    } else {
        position.x = -ENTRY_OFFSET * s;
        rigidBody->velocity.x = FLIGHT_SPEED * s;
        face(1);
    }
    position.y = ENTRY_HEIGHT * s;
}

void FlissBehavior::follow(const Transform2D& target) {
    const float s = screen_scale();
    const Vector2 position = transform->position;
    Vector2& velocity = rigidBody->velocity;
    const float birdHeight = animator->GetViewDimensions().y;
    const float targetHeight = target.gameObject.getComponent<Animator>().GetViewDimensions().y;
    // Screen y grows downward: the bird climbs when its top is more than the margin below the
    // target's bottom, and descends when its bottom is more than the margin above the target's
    // top; otherwise vertical speed is kept.
    if (position.y > target.position.y + targetHeight + FOLLOW_MARGIN * s) {
        velocity.y = -FOLLOW_CLIMB * s;
    } else if (position.y + birdHeight + FOLLOW_MARGIN * s < target.position.y) {
        velocity.y = FOLLOW_CLIMB * s;
    }
    // Too far from the target and flying away from it: turn back.
    const int distance = static_cast<int>(std::fabs(position.x - target.position.x));
    const bool away = (position.x < target.position.x && velocity.x < 0) ||
                      (position.x > target.position.x && velocity.x > 0);
    // It turns when more than two fifths of the window away (beyond 512 px for a 1280 px window)
    // and still moving away; negating velocity.x keeps the speed.
    if (distance > (2 * *WINDOW_WIDTH) / 5 && away) {
        turn();
        velocity.x = -velocity.x;
    }
}

bool FlissBehavior::outsideWindow() const {
    const Vector2 position = transform->position;
    const Vector2 size = animator->GetViewDimensions();
    return position.x + size.x < 0 || position.x > *WINDOW_WIDTH || position.y + size.y < 0 ||
           position.y > *WINDOW_HEIGHT;
}

void FlissBehavior::move_ai() {
    if (!resting) {
        home();
    } else if (transform->position.y > GetScreenHeight()) {
        respawn();
    }
}

void FlissBehavior::respawn() {
    // Without floor heights there is nowhere to come back to.
    if (floorY.empty()) return;
    const float s = screen_scale();
    // k picks one of the floorY heights, and floorNumber becomes k + 1, so floors count from 1.
    const int k = random_int(0, static_cast<int>(floorY.size()) - 1);
    const int nearEdge = static_cast<int>(40 * s);
    const int farEdge = static_cast<int>(200 * s);
    Vector2& position = transform->position;
    if (random_val() <= 0.5) {
        // GetRandomValue's range is inclusive, so the bird appears 40 to 200 px (scaled) inside
        // the left or right edge, facing inward.
        position.x = GetRandomValue(nearEdge, farEdge);
        face(1);
    } else {
        position.x = GetScreenWidth() - GetRandomValue(nearEdge, farEdge);
        face(-1);
    }
    // The bird appears 30 to 100 px (scaled) above the chosen floor's height.
    position.y = floorY[k] - GetRandomValue(static_cast<int>(30 * s), static_cast<int>(100 * s));
    awake = false;
    (*animator)["Idle"];
    floorNumber = k + 1;
    // The bird is asleep and no longer resting, so it waits for a wake roll or a player on its new
    // floor.
    resting = false;
}

void FlissBehavior::home() {
    const Vector2 position = transform->position;
    float distance = 0;
    GameObject* target = nearest_player(players, position, distance);
    if (target == nullptr) return;
    Vector2& velocity = rigidBody->velocity;
    const Vector2 targetPosition = target->getComponent<Transform2D>().position;
    // A player exactly at the bird's position leaves the old velocity and facing in place.
    if (!aim(position, targetPosition, HOMING_SPEED * screen_scale(), velocity)) return;
    // Facing follows the new horizontal direction; a purely vertical aim (velocity.x 0) keeps the
    // current facing.
    if ((velocity.x > 0 && facing < 0) || (velocity.x < 0 && facing > 0)) turn();
}

void FlissBehavior::OnCollision(Collision c) {
    const std::string& tag = c.other->tag;
    if (tag == "Player") {
        const Player& player = c.other->getComponent<Script, Player>();
        // An attacking player who faces the bird knocks it down; so does an airborne player whose
        // top meets the bird's underside.
        if (!resting && player.attacking && faces_receiver(player, c)) knockDown();
        // A player in the air meeting the bird's underside.
        if (!resting && !player.grounded && c.normal.y < 0) knockDown();
    } else if ((tag == "Floor" || tag == "Wall") && c.normal.y < 0 && !resting && advanced_ai()) {
        perch(c);
    }
}

void FlissBehavior::knockDown() {
    (*animator)["Stunned"];
    (*audioPlayer)["Hit"];
    resting = true;
    // In simple mode this starts a rest timed from now; in advanced mode the bird falls until it
    // passes below the screen and respawns.
    rigidBody->velocity = Vector2{0, KNOCKED_FALL * screen_scale()};
    clockStart = millis_now();
}

void FlissBehavior::perch(const Collision& c) {
    GameObject& surface = *c.other;
    if (surface.tag == "Floor") {
        // Blocks keep their floor in BlockBehavior and plain floors in FloorBehavior; a Wall
        // leaves floorNumber unchanged.
        floorNumber = surface.hasSecondTag("Block")
                          ? surface.getComponent<Script, BlockBehavior>().floorNumber
                          : surface.getComponent<Script, FloorBehavior>().floorNumber;
    }
    // random_val() exceeds 0.95 about 5% of the time per landing contact; then the bird falls
    // asleep and stops, otherwise it keeps homing.
    if (random_val() > PERCH_ROLL) {
        awake = false;
        rigidBody->velocity = Vector2{0, 0};
        (*animator)["Idle"];
    }
}
