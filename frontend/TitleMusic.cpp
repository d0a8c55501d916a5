/*
 * Loads both title tunes as looping streams and picks one by the look at every call, so a look
 * change switches tunes at the next Play or Feed. Only the current tune's stream is updated.
 */
#include "TitleMusic.h"

#include "storage/settings.h"

namespace {

Music looping(const char* file) {
    Music music = LoadMusicStream(file);
    music.looping = true;
    return music;
}

}  // namespace

TitleMusic::TitleMusic()
    : modern(looping("Assets/Sounds/02-Main-Title.mp3")), retro(looping("Assets/Sounds/01-Main-Title.mp3")) {}

Music& TitleMusic::current() { return old_fashioned() ? retro : modern; }

void TitleMusic::Play() { PlayMusicStream(current()); }

void TitleMusic::Feed() {
    PlayMusicStream(current());
    UpdateMusicStream(current());
}

void TitleMusic::Unload() {
    UnloadMusicStream(modern);
    UnloadMusicStream(retro);
}
