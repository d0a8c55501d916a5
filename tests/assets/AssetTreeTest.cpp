// Every file the game loads from Assets/ exists, loads through the platform
// layer and has the shape the game's code relies on: one-row sprite sheets
// of the right frame size, an RGBA window icon, a pixel font with all
// printable ASCII glyphs, and the size ratios the level layouts assume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raylib.h"

namespace {

// Every sprite path below is built by prefixing this folder, relative to the test's working
// directory.
const std::string SPRITES = "Assets/Sprites/";
const std::string SOUNDS = "Assets/Sounds/";
const char* const FONT_FILE = "Assets/Fonts/Pixel_QTX.otf";

// A sheet path with the frame size it is read at; the same file may appear twice with different
// sizes.
struct Sheet {
  std::string path;
  int frameWidth;
  int frameHeight;
};

// A state's file stem and frame size, shared by both characters of a pair, which is why no
// character name appears here.
struct Frame {
  const char* stem;
  int width;
  int height;
};

// The states of Kito and Reva; each but the dazed one has a "_Bonus" twin.
const Frame MAIN_CLIMBER_FRAMES[] = {
    {"00_Idle", 16, 24},   {"01_Walk", 16, 24}, {"02_Brake", 16, 24},
    {"03_Jump", 20, 25},   {"04_Attack", 21, 25}, {"06_Fall", 21, 25},
    {"07_Crouch", 16, 24},
};
// The second pair numbers its states differently, lists the dazed state among the others and has
// no "_Bonus" files.
const Frame EXTRA_CLIMBER_FRAMES[] = {
    {"00_Idle", 16, 24},   {"02_Walk", 16, 24},    {"03_Brake", 16, 24}, {"04_Jump", 20, 25},
    {"05_Attack", 21, 25}, {"06_Stunned", 16, 24}, {"07_Fall", 21, 25},  {"08_Crouch", 16, 24},
};

// The first pair gives 2 × (7 × 2 + 2) = 32 entries and the second pair 2 × 8 = 16. With the 14
// other sheets that makes 62 sheets.
std::vector<Sheet> allSheets() {
  std::vector<Sheet> sheets;
  for (const std::string who : {"Kito", "Reva"}) {
    for (const Frame& f : MAIN_CLIMBER_FRAMES) {
      sheets.push_back({SPRITES + who + "/" + f.stem + ".png", f.width, f.height});
      sheets.push_back({SPRITES + who + "/" + f.stem + "_Bonus.png", f.width, f.height});
    }
    // Read both as 16 x 21 ("Stunned") and as 16 x 24 ("StunnedBonus").
    sheets.push_back({SPRITES + who + "/05_Stunned.png", 16, 21});
    // Same path as the line above: the two entries check the file against both frame heights.
    sheets.push_back({SPRITES + who + "/05_Stunned.png", 16, 24});
  }
  for (const std::string who : {"Tolve", "Sefa"}) {
    for (const Frame& f : EXTRA_CLIMBER_FRAMES) {
      sheets.push_back({SPRITES + who + "/" + f.stem + ".png", f.width, f.height});
    }
  }
  const std::vector<Sheet> others = {
      {SPRITES + "Stalactite/01_Small.png", 6, 3},
      {SPRITES + "Stalactite/02_Medium.png", 6, 8},
      {SPRITES + "Stalactite/03_Big.png", 8, 12},
      {SPRITES + "Stalactite/04_Breaking.png", 8, 12},
      {SPRITES + "Stalactite/05_Broken.png", 8, 15},
      {SPRITES + "Morsk/01_Walk.png", 16, 16},
      {SPRITES + "Morsk/02_Stunned.png", 16, 16},
      {SPRITES + "Osgar/01_Walk.png", 16, 31},
      {SPRITES + "Osgar/02_Stunned.png", 16, 31},
      {SPRITES + "Osgar/03_Basic.png", 16, 31},
      {SPRITES + "Fliss_Idle.png", 16, 16},
      {SPRITES + "Fliss - Spritesheet 01 - Fly.png", 16, 16},
      {SPRITES + "Fliss - Spritesheet 02 - Stunned.png", 16, 16},
      {SPRITES + "Red_condor_fly.png", 32, 16},
  };
  sheets.insert(sheets.end(), others.begin(), others.end());
  return sheets;
}

// Still images have no frame size to check, so only their paths are collected, with three
// per-character pictures added for each of the first pair.
std::vector<std::string> allStillImages() {
  std::vector<std::string> paths;
  for (const char* name :
       {"kalvora.png", "00_Mountain.png", "01_Mountain.png", "02_Skirmo.png", "Cloud_Slow_Long.png",
        "Cloud_Slow_Short.png", "Icicle.png", "Fruit_Eggplant.png", "Fruit_Lettuce.png",
        "UI_Old_Hammer.png", "timer.png", "Record-frame1.png", "Record-frame2.png",
        "Record-frames1.png", "Record-frames2.png", "Ranking-icicle.png", "Ranking-fliss.png",
        "Ranking-block.png", "bg00.png", "bg01.png", "Zorvik_logo.png", "Team_logo.png",
        "press_key.png", "kito.png", "reva.png", "Level1_preview.png", "Level2_preview.png",
        "Cleared-stamp.png", "Old-Cleared-stamp.png", "UI_Cross.png", "UI_Arrow_left.png",
        "UI_Arrow_right.png", "Titlescreen/Old_background.png", "Titlescreen/03_Mountain.png",
        "Titlescreen/02_Mid_Pines.png", "Titlescreen/01_Fore_Pines.png", "Titlescreen/06_Sign.png",
        "Titlescreen/Old_03_Sign.png", "Titlescreen/07_Copyright.png", "Blocks/Grass_block_large.png",
        "Blocks/Grass_block_thin.png", "Blocks/Dirt_block_large.png", "Blocks/Dirt_block_thin.png",
        "Blocks/Ice_block_large.png", "Blocks/Ice_block_thin.png", "Blocks/Ice_sliding_block.png"}) {
    paths.push_back(SPRITES + name);
  }
  for (const std::string who : {"Kito", "Reva"}) {
    for (const char* name : {"08_Cry_Single.png", "09_Celebrate_Single.png", "Life.png"}) {
      paths.push_back(SPRITES + who + "/" + name);
    }
  }
  return paths;
}

// There are 17 named keys, plus 10 digits each with a keypad twin (20 more), plus 26 letters, for
// 63 icons in all; the count is checked in the texture test.
std::vector<std::string> keyIcons() {
  std::vector<std::string> names = {",", "-", "space", "tab", "backspace", "pader", "paizq",
                                    "pabajo", "parriba", "bloqmayus", "leftshift", "leftctrl",
                                    "alt", "rightshift", "altgr", "enter", "esc"};
  for (char c = '0'; c <= '9'; ++c) {
    names.push_back(std::string(1, c));
    names.push_back(std::string("kp") + c);
  }
  for (char c = 'a'; c <= 'z'; ++c) names.push_back(std::string(1, c));
  std::vector<std::string> paths;
  for (const std::string& n : names) paths.push_back(SPRITES + "Keys/" + n + ".png");
  return paths;
}

// Every button icon carries the same "(PS4)" suffix before the extension.
std::vector<std::string> buttonIcons() {
  std::vector<std::string> paths;
  for (const char* n : {"LFUp", "LFRight", "LFDown", "LFLeft", "RFUp", "RFRight", "RFDown",
                        "RFLeft", "LT1", "LT2", "RT1", "RT2", "ML", "M", "MR", "LTh"}) {
    paths.push_back(SPRITES + "Buttons/" + n + "(PS4).png");
  }
  return paths;
}

const char* const SOUND_EFFECTS[] = {
    "04-Block_Break.wav", "15-Icicle-Falling.wav", "09-Jump.wav",   "10-Player-Hit.wav",
    "04-Victory.mp3",     "02-Morsk-Hit.wav",      "14-Fliss-Hit.wav", "05-Rebuild.wav",
    "03-Pick-Vegetable.wav", "08-Pause.wav",       "17-Fly.wav",
};
const char* const MUSIC_FILES[] = {
    "03-Play-BGM.mp3", "01-Main-Title.mp3", "02-Main-Title.mp3",
    "Orvanto - The Only Thing They Fear Is You.mp3",
};

struct Size {
  int width;
  int height;
};

// The image is unloaded at once, because the callers need only its dimensions.
Size imageSize(const std::string& path) {
  Image image = LoadImage(path.c_str());
  const Size size{image.width, image.height};
  UnloadImage(image);
  return size;
}

// Coverage of pixel p of a font glyph image, whichever grey format it has.
unsigned char coverage(const Image& img, int p) {
  const auto* px = static_cast<const unsigned char*>(img.data);
  return img.format == PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA ? px[2 * p + 1] : px[p];
}

// One hidden window and the audio device, opened once as the game does:
// textures and fonts need the renderer, sounds need the mixer.
class AssetTree : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so every test shares one 900 × 600 window and one
  // audio device.
  static void SetUpTestSuite() {
    InitWindow(900, 600, "asset tree");
    InitAudioDevice();
  }
};

// Integer division is 1 only for heights from frameHeight to 2 × frameHeight − 1. That is why a
// 24-row sheet passes its 21-row reading (24 / 21 = 1). The ASSERT on a failed load stops the
// whole test at the first missing file, not only that sheet.
TEST_F(AssetTree, EverySpriteSheetIsOneRowOfWholeFrames) {
  for (const Sheet& sheet : allSheets()) {
    SCOPED_TRACE(sheet.path);
    Texture2D texture = LoadTexture(sheet.path.c_str());
    ASSERT_NE(texture.id, 0u);
    EXPECT_EQ(texture.height / sheet.frameHeight, 1) << "more or less than one row";
    EXPECT_GE(texture.width, sheet.frameWidth);
    EXPECT_EQ(texture.width % sheet.frameWidth, 0) << "leftover columns";
    UnloadTexture(texture);
  }
}

// Tighter than the row check above: the height must equal the frame height exactly.
TEST_F(AssetTree, SheetsAreExactlyOneFrameTall) {
  for (const Sheet& sheet : allSheets()) {
    SCOPED_TRACE(sheet.path);
    // Only the dazed sheets of the first pair contain this path fragment; the second pair's dazed
    // sheets are named 06_Stunned.png.
    const bool readTwice = sheet.path.find("/05_Stunned.png") != std::string::npos;
    const int height = imageSize(sheet.path).height;
    // The dazed sheet serves both its readings: 24 rows, of which the
    // 21-row reading shows the top.
    EXPECT_EQ(height, readTwice ? 24 : sheet.frameHeight);
  }
}

TEST_F(AssetTree, EveryStillImageAndIconLoadsAsATexture) {
  std::vector<std::string> paths = allStillImages();
  // Key and button icons are checked with the still images because they too are single pictures
  // with no frame size.
  for (const auto& group : {keyIcons(), buttonIcons()}) paths.insert(paths.end(), group.begin(), group.end());
  EXPECT_EQ(keyIcons().size(), 63u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    Texture2D texture = LoadTexture(path.c_str());
    EXPECT_NE(texture.id, 0u);
    EXPECT_GT(texture.width, 0);
    UnloadTexture(texture);
  }
}

TEST_F(AssetTree, WindowIconIsRgbaWithEightBitsPerChannel) {
  Image icon = LoadImage((SPRITES + "kalvora.png").c_str());
  ASSERT_NE(icon.data, nullptr);
  EXPECT_EQ(icon.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
  UnloadImage(icon);
}

// The 95 glyphs are codepoints 32 to 126, in order, one per index. At a base size of 32 and 4
// screen pixels per design pixel, each glyph is 8 design pixels tall.
TEST_F(AssetTree, FontHoldsEveryPrintableAsciiGlyphOnAWholePixelGrid) {
  Font font = LoadFont(FONT_FILE);
  ASSERT_EQ(font.glyphCount, 95) << "the built-in fallback font was loaded instead";
  EXPECT_EQ(font.baseSize, 32);
  for (int i = 0; i < font.glyphCount; ++i) {
    const GlyphInfo& glyph = font.glyphs[i];
    SCOPED_TRACE(static_cast<char>(glyph.value));
    EXPECT_EQ(glyph.value, 32 + i);
    // One design pixel is four screen pixels at the loading size.
    EXPECT_EQ(glyph.advanceX % 4, 0);
    EXPECT_EQ(glyph.offsetX % 4, 0);
    // A space has no ink, so its image is not inspected.
    if (glyph.value == ' ') continue;
    const Image& img = glyph.image;
    ASSERT_NE(img.data, nullptr);
    ASSERT_TRUE(img.format == PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA ||
                img.format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
    int ink = 0;
    int blurred = 0;
    // Every pixel must be either fully covered or empty. Any value in between counts as a blurred
    // edge, and the glyph needs at least one fully covered pixel.
    for (int p = 0; p < img.width * img.height; ++p) {
      const unsigned char alpha = coverage(img, p);
      ink += alpha == 255;
      blurred += alpha != 0 && alpha != 255;
    }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(blurred, 0) << "edges off the pixel grid";
  }
  UnloadFont(font);
}

// A positive frame count shows the decoder read actual audio, not just opened the file.
TEST_F(AssetTree, EverySoundAndTrackLoads) {
  for (const char* name : SOUND_EFFECTS) {
    SCOPED_TRACE(name);
    Sound sound = LoadSound((SOUNDS + name).c_str());
    EXPECT_GT(sound.frameCount, 0u);
    UnloadSound(sound);
  }
  for (const char* name : MUSIC_FILES) {
    SCOPED_TRACE(name);
    Music music = LoadMusicStream((SOUNDS + name).c_str());
    EXPECT_GT(music.frameCount, 0u);
    UnloadMusicStream(music);
  }
}

// The level geometry is measured in grass-block units taken from the images.
TEST_F(AssetTree, MountainAndBlocksKeepTheLayoutRatios) {
  const Size mountain = imageSize(SPRITES + "00_Mountain.png");
  const Size grass = imageSize(SPRITES + "Blocks/Grass_block_large.png");
  EXPECT_EQ(mountain.width, 32 * grass.width) << "the level is 32 block widths wide";
  EXPECT_EQ(grass.height, 8) << "floors are six block heights apart";
  const Size second = imageSize(SPRITES + "01_Mountain.png");
  EXPECT_EQ(second.width, mountain.width);
  EXPECT_EQ(second.height, mountain.height);
  // The goal bird starts 832 picture rows above the bottom edge, in front of the picture.
  EXPECT_GE(mountain.height, 832);
  // A crouching player keeps a positive collider (24 sy > 45) from 800 px wide up.
  const double sy800 = 2.3 * 800.0 / mountain.height;
  EXPECT_GT(24.0 * sy800, 45.0);
  for (const char* name : {"Dirt_block_large.png", "Ice_block_large.png", "Ice_sliding_block.png"}) {
    SCOPED_TRACE(name);
    const Size block = imageSize(SPRITES + "Blocks/" + name);
    EXPECT_EQ(block.width, grass.width);
    EXPECT_EQ(block.height, grass.height);
  }
  // Thin blocks only need to fit inside a large block's footprint.
  for (const char* name : {"Grass_block_thin.png", "Dirt_block_thin.png", "Ice_block_thin.png"}) {
    SCOPED_TRACE(name);
    const Size block = imageSize(SPRITES + "Blocks/" + name);
    EXPECT_LE(block.width, grass.width);
    EXPECT_LE(block.height, grass.height);
  }
  const Size preview1 = imageSize(SPRITES + "Level1_preview.png");
  const Size preview2 = imageSize(SPRITES + "Level2_preview.png");
  EXPECT_EQ(preview1.width, preview2.width);
  EXPECT_EQ(preview1.height, preview2.height);
}

// Menu and results pictures sized so that, at their fixed draw scales, they
// stay clear of the texts and icons beside them in the 900 x 600 window.
TEST_F(AssetTree, MenuPicturesFitTheirPlaces) {
  // A bound of 1000 or more leaves that dimension unchecked in practice; only the other one is
  // limited.
  struct Fit {
    const char* name;
    int maxWidth;
    int maxHeight;
  };
  const Fit fits[] = {
      {"UI_Old_Hammer.png", 12, 1000},    {"timer.png", 1000, 11},
      {"Ranking-icicle.png", 1000, 16},   {"Ranking-fliss.png", 1000, 20},
      {"Fruit_Lettuce.png", 1000, 17},    {"Ranking-block.png", 1000, 14},
      {"Kito/08_Cry_Single.png", 1000, 22}, {"Kito/09_Celebrate_Single.png", 1000, 23},
      {"Reva/08_Cry_Single.png", 1000, 22}, {"Reva/09_Celebrate_Single.png", 1000, 23},
      {"Record-frames1.png", 100, 31},    {"Record-frames2.png", 100, 31},
      {"kito.png", 40, 36},               {"reva.png", 40, 36},
      {"Level1_preview.png", 1000, 63},   {"Titlescreen/06_Sign.png", 333, 100},
      {"Titlescreen/Old_03_Sign.png", 333, 100}, {"Team_logo.png", 321, 214},
      {"Zorvik_logo.png", 3000, 2000},
  };
  for (const Fit& fit : fits) {
    SCOPED_TRACE(fit.name);
    const Size size = imageSize(SPRITES + fit.name);
    EXPECT_LE(size.width, fit.maxWidth);
    EXPECT_LE(size.height, fit.maxHeight);
  }
  // The stamp's lower half carries the 26-px "CLEARED!" text at scale 1.5.
  for (const char* stamp : {"Cleared-stamp.png", "Old-Cleared-stamp.png"}) {
    EXPECT_GE(imageSize(SPRITES + stamp).height, 35) << stamp;
  }
  // Key icons may be at most 43 px tall and button icons at most 25 px, both measured in the
  // image's own pixels.
  for (const std::string& key : keyIcons()) EXPECT_LE(imageSize(key).height, 43) << key;
  for (const std::string& button : buttonIcons()) EXPECT_LE(imageSize(button).height, 25) << button;
}

}  // namespace
