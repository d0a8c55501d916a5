/*
 * Translates between SDL scancodes and raylib key codes through one table of pairs, scanned from
 * the front in both directions. A key missing from the table gives 0 one way and
 * SDL_SCANCODE_UNKNOWN the other. Both functions only read the table and keep no cache, so each
 * call costs one linear scan.
 */
#include "keymap.h"

#include <iterator>

namespace plat {
namespace {

// One physical key: the scancode SDL reports and the raylib code the game queries with.
struct KeyPair {
    SDL_Scancode scancode;
    int key;
};

// Besides the named codes, the key left of Z on ISO keyboards (161) and
// F13-F24 (302-313) are reported as raylib does; the game ignores them.
constexpr KeyPair KEY_PAIRS[] = {
    {SDL_SCANCODE_SPACE, 32},         {SDL_SCANCODE_APOSTROPHE, 39},   {SDL_SCANCODE_COMMA, 44},
    {SDL_SCANCODE_MINUS, 45},         {SDL_SCANCODE_PERIOD, 46},       {SDL_SCANCODE_SLASH, 47},
    {SDL_SCANCODE_0, 48},             {SDL_SCANCODE_1, 49},            {SDL_SCANCODE_2, 50},
    {SDL_SCANCODE_3, 51},             {SDL_SCANCODE_4, 52},            {SDL_SCANCODE_5, 53},
    {SDL_SCANCODE_6, 54},             {SDL_SCANCODE_7, 55},            {SDL_SCANCODE_8, 56},
    {SDL_SCANCODE_9, 57},             {SDL_SCANCODE_SEMICOLON, 59},    {SDL_SCANCODE_EQUALS, 61},
    {SDL_SCANCODE_A, 65},             {SDL_SCANCODE_B, 66},            {SDL_SCANCODE_C, 67},
    {SDL_SCANCODE_D, 68},             {SDL_SCANCODE_E, 69},            {SDL_SCANCODE_F, 70},
    {SDL_SCANCODE_G, 71},             {SDL_SCANCODE_H, 72},            {SDL_SCANCODE_I, 73},
    {SDL_SCANCODE_J, 74},             {SDL_SCANCODE_K, 75},            {SDL_SCANCODE_L, 76},
    {SDL_SCANCODE_M, 77},             {SDL_SCANCODE_N, 78},            {SDL_SCANCODE_O, 79},
    {SDL_SCANCODE_P, 80},             {SDL_SCANCODE_Q, 81},            {SDL_SCANCODE_R, 82},
    {SDL_SCANCODE_S, 83},             {SDL_SCANCODE_T, 84},            {SDL_SCANCODE_U, 85},
    {SDL_SCANCODE_V, 86},             {SDL_SCANCODE_W, 87},            {SDL_SCANCODE_X, 88},
    {SDL_SCANCODE_Y, 89},             {SDL_SCANCODE_Z, 90},            {SDL_SCANCODE_LEFTBRACKET, 91},
    {SDL_SCANCODE_BACKSLASH, 92},     {SDL_SCANCODE_NONUSHASH, 92},    {SDL_SCANCODE_RIGHTBRACKET, 93},
    {SDL_SCANCODE_GRAVE, 96},         {SDL_SCANCODE_NONUSBACKSLASH, 161},
    {SDL_SCANCODE_ESCAPE, 256},       {SDL_SCANCODE_RETURN, 257},      {SDL_SCANCODE_TAB, 258},
    {SDL_SCANCODE_BACKSPACE, 259},    {SDL_SCANCODE_INSERT, 260},      {SDL_SCANCODE_DELETE, 261},
    {SDL_SCANCODE_RIGHT, 262},        {SDL_SCANCODE_LEFT, 263},        {SDL_SCANCODE_DOWN, 264},
    {SDL_SCANCODE_UP, 265},           {SDL_SCANCODE_PAGEUP, 266},      {SDL_SCANCODE_PAGEDOWN, 267},
    {SDL_SCANCODE_HOME, 268},         {SDL_SCANCODE_END, 269},         {SDL_SCANCODE_CAPSLOCK, 280},
    {SDL_SCANCODE_SCROLLLOCK, 281},   {SDL_SCANCODE_NUMLOCKCLEAR, 282}, {SDL_SCANCODE_PRINTSCREEN, 283},
    {SDL_SCANCODE_PAUSE, 284},        {SDL_SCANCODE_F1, 290},          {SDL_SCANCODE_F2, 291},
    {SDL_SCANCODE_F3, 292},           {SDL_SCANCODE_F4, 293},          {SDL_SCANCODE_F5, 294},
    {SDL_SCANCODE_F6, 295},           {SDL_SCANCODE_F7, 296},          {SDL_SCANCODE_F8, 297},
    {SDL_SCANCODE_F9, 298},           {SDL_SCANCODE_F10, 299},         {SDL_SCANCODE_F11, 300},
    {SDL_SCANCODE_F12, 301},          {SDL_SCANCODE_F13, 302},         {SDL_SCANCODE_F14, 303},
    {SDL_SCANCODE_F15, 304},          {SDL_SCANCODE_F16, 305},         {SDL_SCANCODE_F17, 306},
    {SDL_SCANCODE_F18, 307},          {SDL_SCANCODE_F19, 308},         {SDL_SCANCODE_F20, 309},
    {SDL_SCANCODE_F21, 310},          {SDL_SCANCODE_F22, 311},         {SDL_SCANCODE_F23, 312},
    {SDL_SCANCODE_F24, 313},          {SDL_SCANCODE_KP_0, 320},        {SDL_SCANCODE_KP_1, 321},
    {SDL_SCANCODE_KP_2, 322},         {SDL_SCANCODE_KP_3, 323},        {SDL_SCANCODE_KP_4, 324},
    {SDL_SCANCODE_KP_5, 325},         {SDL_SCANCODE_KP_6, 326},        {SDL_SCANCODE_KP_7, 327},
    {SDL_SCANCODE_KP_8, 328},         {SDL_SCANCODE_KP_9, 329},        {SDL_SCANCODE_KP_PERIOD, 330},
    {SDL_SCANCODE_KP_DIVIDE, 331},    {SDL_SCANCODE_KP_MULTIPLY, 332}, {SDL_SCANCODE_KP_MINUS, 333},
    {SDL_SCANCODE_KP_PLUS, 334},      {SDL_SCANCODE_KP_ENTER, 335},    {SDL_SCANCODE_KP_EQUALS, 336},
    {SDL_SCANCODE_LSHIFT, 340},       {SDL_SCANCODE_LCTRL, 341},       {SDL_SCANCODE_LALT, 342},
    {SDL_SCANCODE_LGUI, 343},         {SDL_SCANCODE_RSHIFT, 344},      {SDL_SCANCODE_RCTRL, 345},
    {SDL_SCANCODE_RALT, 346},         {SDL_SCANCODE_RGUI, 347},        {SDL_SCANCODE_APPLICATION, 348},
};

}  // namespace

// Returns the code of the first pair holding the scancode; any scancode that no pair holds,
// SDL_SCANCODE_UNKNOWN included, falls through to 0.
int KeyCodeFromScancode(SDL_Scancode scancode) {
    for (const KeyPair &pair : KEY_PAIRS) {
        // No scancode appears twice in the table, so the first match is the only one.
        if (pair.scancode == scancode) return pair.key;
    }
    return 0;
}

// Two scancodes share code 92 (SDL_SCANCODE_BACKSLASH and SDL_SCANCODE_NONUSHASH), so this
// direction is not one-to-one: the one listed first wins, and ScancodeFromKeyCode(92) gives
// SDL_SCANCODE_BACKSLASH. Every other code in the table belongs to a single scancode.
SDL_Scancode ScancodeFromKeyCode(int key) {
    for (const KeyPair &pair : KEY_PAIRS) {
        // Stopping at the first match is what makes table order matter here; moving
        // SDL_SCANCODE_NONUSHASH above SDL_SCANCODE_BACKSLASH would change the answer for 92.
        if (pair.key == key) return pair.scancode;
    }
    // Any code not in the table lands here, 0 and negative codes included.
    return SDL_SCANCODE_UNKNOWN;
}

}  // namespace plat
