/*
 * Implements the shared engine-test helpers: a window opened once per process, one-frame runs that
 * fix the frame time or read back a presented pixel, a temporary folder that writes generated PNG
 * and WAV files, a probe script that counts and forwards engine callbacks, and a fixture that owns
 * prefabs. Each frame helper calls OpenWindow first, so any of them may be the first call in a
 * test. SceneTest keeps its prefabs in its own vector rather than creating them through
 * GameSystem. Its TearDown empties the scene and releases records before destroying the prefabs,
 * so clones are gone before the objects they were copied from.
 */
#include "EngineTestSupport.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/testing.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace enginetest {

void OpenWindow() {
    // The flag is static and never reset, so every call after the first returns at once and the
    // window stays open for the rest of the process.
    static bool open = false;
    if (open) return;
    InitWindow(900, 600, "engine tests");
    open = true;
}

void SetFrameTime(float seconds) {
    OpenWindow();
    // The fixed time is set before the empty frame below, so that frame is the one that brings it
    // into use.
    testing_control::SetFixedFrameTime(seconds);
    BeginDrawing();
    EndDrawing();
}

Color PixelAfterFrame(const std::function<void()>& draw, int x, int y) {
    OpenWindow();
    BeginDrawing();
    ClearBackground(BLACK);
    draw();
    EndDrawing();
    // The returned image is owned here and unloaded once its four channels have been copied out.
    Image frame = testing_control::GetLastFrame();
    const auto* pixels = static_cast<const std::uint8_t*>(frame.data);
    // Pixels are read as 4 bytes each in row-major order. For example, x = 3 and y = 2 on a
    // 900-wide frame gives (2 * 900 + 3) * 4 = 7212. The product is formed in size_t, and x and y
    // must lie inside the frame.
    const std::uint8_t* pixel = pixels + (static_cast<size_t>(y) * frame.width + x) * 4;
    Color color{pixel[0], pixel[1], pixel[2], pixel[3]};
    UnloadImage(frame);
    return color;
}

bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TempDir::TempDir() {
    // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern is a mutable string
    // whose buffer is passed in.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kalvora-engine-XXXXXX").string();
    root = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root, ignored);
}

std::string TempDir::Png(const std::string& name, int width, int height, Color color) const {
    std::vector<std::uint8_t> pixels;
    // Each pixel adds four bytes, so a 2 × 3 image is 24 bytes, written with a row stride of width
    // * 4.
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
    }
    std::string path = (root / name).string();
    stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4);
    return path;
}

namespace {

// Writes the lowest `bytes` bytes, least significant first. For example, 0x1234 with 2 bytes
// writes 0x34 and then 0x12.
void writeLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string TempDir::Wav(const std::string& name) const {
    const std::uint32_t sampleRate = 22050;
    // 22050 / 10 = 2205 samples, which is a tenth of a second. At 2 bytes each, that is 4410 data
    // bytes.
    const std::uint32_t samples = sampleRate / 10;
    const std::uint32_t dataBytes = samples * 2;
    std::string path = (root / name).string();
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // data, 36 + 4410 = 4446.
    writeLittleEndian(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    writeLittleEndian(out, 16, 4);           // format chunk size
    writeLittleEndian(out, 1, 2);            // PCM
    writeLittleEndian(out, 1, 2);            // mono
    writeLittleEndian(out, sampleRate, 4);
    writeLittleEndian(out, sampleRate * 2, 4);  // bytes per second
    writeLittleEndian(out, 2, 2);            // bytes per frame
    writeLittleEndian(out, 16, 2);           // bits per sample
    out << "data";
    writeLittleEndian(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // A square wave that flips sign every 25 samples, giving a 50-sample period (441 Hz at
        // this rate). The uint16 cast of -8000 gives 57536, whose two bytes read back as -8000 in
        // 16-bit PCM.
        writeLittleEndian(out, (i / 25) % 2 == 0 ? 8000 : static_cast<std::uint16_t>(-8000), 2);
    }
    return path;
}

Probe::Probe(GameObject& owner) : Script(owner) {}

// A clone copies only the test's step callbacks, so its counters and contact list start empty.
Probe::Probe(GameObject& newOwner, Probe& source)
    : Script(newOwner), onUpdate(source.onUpdate), onCollision(source.onCollision) {}

Component* Probe::Clone(GameObject& newOwner) { return new Probe(newOwner, *this); }

void Probe::Start() { ++starts; }

void Probe::Update() {
    // The step runs before the counter rises, so inside it self.updates is the number of earlier
    // updates; the spawner test relies on this to act only on the first.
    if (onUpdate) onUpdate(*this);
    ++updates;
}

void Probe::OnCollision(Collision collision) {
    if (onCollision) onCollision(*this, collision);
    // The contact is recorded after the step has run.
    contacts.push_back(collision);
}

void AddBody(GameObject& object, Vector2 velocity) {
    object.addComponent<RigidBody2D>(1, 0, Vector2{0, 0}, Vector2{0, 0}).velocity = velocity;
}

GameObject& SceneTest::Prefab(const std::string& name, const std::string& tag,
                              std::unordered_set<std::string> collisionTags) {
    // Each prefab lives on the heap behind a unique_ptr, so the returned reference stays valid as
    // the vector grows.
    prefabs.push_back(std::make_unique<GameObject>(name, tag, std::unordered_set<std::string>{},
                                                   std::move(collisionTags)));
    return *prefabs.back();
}

GameObject& SceneTest::Box(const std::string& name, const std::string& tag, Vector2 position,
                           Vector2 size, std::unordered_set<std::string> collisionTags) {
    GameObject& box = Prefab(name, tag, std::move(collisionTags));
    // The position is set before the collider is added. The collider keeps a pointer to this
    // transform's position and follows later moves of it.
    box.getComponent<Transform2D>().position = position;
    box.addComponent<Collider2D>(&box.getComponent<Transform2D>().position, size);
    return box;
}

GameObject& SceneTest::Clone(GameObject& prefab) {
    // Default options, so the clone takes the prefab's next numbered name and its position.
    return *GameSystem::Instantiate(prefab, GameObjectOptions{});
}

void SceneTest::TearDown() {
    GameSystem::DestroyAll();
    // As a level's end does: clones pushed out of the registry by a namesake
    // still hold their parts until their records are released.
    GameSystem::ReleaseRecords();
    // The prefabs are destroyed last, after every clone has been destroyed and its record
    // released.
    for (auto& prefab : prefabs) prefab->Destroy();
}

}  // namespace enginetest
