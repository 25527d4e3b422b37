/*
 * Passes the engine's audio calls on to JavaScript functions under Module.glamoria.audio. Clips
 * are first registered here by address; starting a sound, track or voice goes through Provide,
 * which renders the clip and hands it over if the page does not have it yet. The page keeps the
 * playing state, so the queries for ended tracks and playing voices ask it each time.
 */
#include "platform/web/WebAudioBackend.h"

#include <emscripten.h>

#include <string>

namespace Engine {

namespace {
// Names cross to the page as NUL-terminated strings.
std::string Name(std::string_view name) {
    // A string_view need not end in a NUL, which UTF8ToString looks for. The temporary copy lives
    // until the calling statement ends, long enough for the synchronous script call.
    return std::string(name);
}
}  // namespace

std::unique_ptr<WebAudioBackend> WebAudioBackend::Open() {
    if (!EM_ASM_INT(return Module.glamoria.audio.available() ? 1 : 0)) return nullptr;
    return std::unique_ptr<WebAudioBackend>(new WebAudioBackend());
}

void WebAudioBackend::AddClip(ClipId id, const AudioClip& clip) {
    // Ids index the table directly: a first id of 3 grows it to 4 entries and leaves 0 to 2 null
    // until they are added. Only the clip's address is stored, so the clip must stay alive for as
    // long as it may be rendered.
    if (static_cast<size_t>(id) >= clips_.size()) clips_.resize(static_cast<size_t>(id) + 1);
    clips_[static_cast<size_t>(id)] = &clip;
}

void WebAudioBackend::Provide(ClipId id) {
    if (EM_ASM_INT({ return Module.glamoria.audio.hasClip($0) ? 1 : 0; }, id)) return;
    // The id must have been added before it is first played; at() throws for one beyond the table.
    const Pcm pcm = clips_.at(static_cast<size_t>(id))->Render();
    // The page gets a pointer into pcm, which is gone when this method returns, so addClip has to
    // take the samples during the call.
    EM_ASM({ Module.glamoria.audio.addClip($0, $1, $2); }, id, pcm.samples.data(),
           static_cast<int>(pcm.Frames()));
}

void WebAudioBackend::PlaySound(const SoundStart& start) {
    Provide(start.clip);
    // The flag crosses as a number; !! turns it back into a JavaScript boolean.
    EM_ASM({ Module.glamoria.audio.playSound(UTF8ToString($0), $1, $2, !!$3); },
           Name(start.group).c_str(), start.clip, start.volume, start.loops);
}

void WebAudioBackend::StopSound(std::string_view group) {
    EM_ASM({ Module.glamoria.audio.stopSound(UTF8ToString($0)); }, Name(group).c_str());
}

void WebAudioBackend::PlayTrack(const TrackStart& start) {
    Provide(start.clip);
    EM_ASM({ Module.glamoria.audio.playTrack(UTF8ToString($0), $1, $2, !!$3); },
           Name(start.controller).c_str(), start.clip, start.volume, start.loops);
}

void WebAudioBackend::PauseTrack(std::string_view controller) {
    EM_ASM({ Module.glamoria.audio.pauseTrack(UTF8ToString($0)); }, Name(controller).c_str());
}

void WebAudioBackend::ResumeTrack(std::string_view controller) {
    EM_ASM({ Module.glamoria.audio.resumeTrack(UTF8ToString($0)); }, Name(controller).c_str());
}

void WebAudioBackend::StopTrack(std::string_view controller) {
    EM_ASM({ Module.glamoria.audio.stopTrack(UTF8ToString($0)); }, Name(controller).c_str());
}

bool WebAudioBackend::TrackEnded(std::string_view controller) const {
    return EM_ASM_INT({ return Module.glamoria.audio.trackEnded(UTF8ToString($0)) ? 1 : 0; },
                      Name(controller).c_str()) != 0;
}

void WebAudioBackend::PlayVoice(const VoiceStart& start) {
    Provide(start.clip);
    EM_ASM({ Module.glamoria.audio.playVoice($0, $1, $2, !!$3); }, start.voice, start.clip,
           start.volume, start.loops);
}

void WebAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    EM_ASM({ Module.glamoria.audio.setVoiceVolume($0, $1); }, voice, volume);
}

void WebAudioBackend::StopVoice(VoiceId voice) {
    EM_ASM({ Module.glamoria.audio.stopVoice($0); }, voice);
}

bool WebAudioBackend::VoicePlaying(VoiceId voice) const {
    return EM_ASM_INT({ return Module.glamoria.audio.voicePlaying($0) ? 1 : 0; }, voice) != 0;
}

void WebAudioBackend::SetSuspended(bool suspended) {
    EM_ASM({ Module.glamoria.audio.setSuspended(!!$0); }, suspended);
}

}  // namespace Engine
