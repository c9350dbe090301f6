/*
 * Turns the JSON sound files of a content folder into GameSound values. ReadSounds passes
 * ReadSound to ContentNode::ReadFile for each file, and ReadSound fills the recipe from the root,
 * hands the optional "play" object to ReadPlayback and each entry of "layers" to ReadLayer. The
 * readers start from a default-built struct and mostly pass its current value as the fallback, so
 * most defaults live in those structs and not here.
 */
#include "game/content/SoundReader.h"

namespace fs = std::filesystem;

namespace {

constexpr ContentNode::Range Seconds{0.0, 60.0};
constexpr ContentNode::Range Share{0.0, 1.0};
constexpr ContentNode::Range Hertz{1.0, 20000.0};
// Unlike Hertz this range admits 0, so the two end frequencies may be written as 0 while the
// starting ones may not go below 1.
constexpr ContentNode::Range SweepHertz{0.0, 20000.0};

// The strings in these three tables are the file format: renaming one breaks content that uses it.
// The tables are built during static initialisation, so no other static initialiser may call the
// readers.
const std::vector<ContentChoice<engine::SynthWave>> Waves = {
    {"sine", engine::SynthWave::Sine},         {"square", engine::SynthWave::Square},
    {"saw", engine::SynthWave::Saw},           {"triangle", engine::SynthWave::Triangle},
    {"noise", engine::SynthWave::Noise},
};
const std::vector<ContentChoice<engine::SynthFilter>> Filters = {
    {"none", engine::SynthFilter::None},
    {"lowpass", engine::SynthFilter::LowPass},
    {"highpass", engine::SynthFilter::HighPass},
    {"bandpass", engine::SynthFilter::BandPass},
};
const std::vector<ContentChoice<engine::SoundBus>> Buses = {
    {"effects", engine::SoundBus::Effects},
    {"music", engine::SoundBus::Music},
    {"interface", engine::SoundBus::Interface},
};

engine::SynthLayer ReadLayer(const ContentNode& node) {
    engine::SynthLayer layer;
    layer.wave = node.OneOf("wave", Waves);
    layer.frequency = node.Number("frequency", Hertz, layer.frequency);
    layer.frequencyEnd = node.Number("frequencyEnd", SweepHertz, layer.frequencyEnd);
    layer.vibratoRate = node.Number("vibratoRate", {0.0, 100.0}, layer.vibratoRate);
    layer.vibratoDepth = node.Number("vibratoDepth", {0.0, 24.0}, layer.vibratoDepth);
    layer.gain = node.Number("gain", {0.0, 4.0}, layer.gain);
    layer.start = node.Number("start", Seconds, layer.start);
    layer.length = node.Number("length", Seconds, layer.length);
    layer.attack = node.Number("attack", Seconds, layer.attack);
    layer.decay = node.Number("decay", Seconds, layer.decay);
    layer.sustain = node.Number("sustain", Share, layer.sustain);
    layer.release = node.Number("release", Seconds, layer.release);
    layer.filter = node.OneOf("filter", Filters, layer.filter);
    layer.cutoff = node.Number("cutoff", Hertz, layer.cutoff);
    layer.cutoffEnd = node.Number("cutoffEnd", SweepHertz, layer.cutoffEnd);
    layer.resonance = node.Number("resonance", {0.1, 30.0}, layer.resonance);
    layer.drive = node.Number("drive", {0.0, 50.0}, layer.drive);
    // The layer's length must be read before this loop, because a note without its own length
    // takes it. In a layer of length 0.5, the note {"at": 0.25} becomes {0.25, 0, 0.5, 1}. The
    // values are positional, so their order must match the fields of the note type.
    for (const ContentNode& note : node.OptionalObjects("notes", {1, 1024}))
        layer.notes.push_back({note.Number("at", Seconds), note.Number("semitones", {-48.0, 48.0}, 0.0f),
                               note.Number("length", Seconds, layer.length), note.Number("gain", {0.0, 4.0}, 1.0f)});
    return layer;
}

SoundPlayback ReadPlayback(const ContentNode& node) {
    SoundPlayback play;
    play.volume = node.Number("volume", Share, play.volume);
    play.bus = node.OneOf("bus", Buses, play.bus);
    play.priority = node.WholeNumber("priority", {0, 100}, play.priority);
    play.pitchVariation = node.Number("pitchVariation", {0.0, 0.5}, play.pitchVariation);
    play.volumeVariation = node.Number("volumeVariation", {0.0, 0.5}, play.volumeVariation);
    play.positional = node.Switch("positional", play.positional);
    play.referenceDistance = node.Number("referenceDistance", {0.1, 1000.0}, play.referenceDistance);
    play.maxDistance = node.Number("maxDistance", {0.1, 10000.0}, play.maxDistance);
    play.scaledTime = node.Switch("scaledTime", play.scaledTime);
    play.duck = node.Number("duck", Share, play.duck);
    play.duckSeconds = node.Number("duckSeconds", {0.01, 60.0}, play.duckSeconds);
    play.fullAtSpeed = node.Number("fullAtSpeed", {0.0, 1000.0}, play.fullAtSpeed);
    play.speedVolume = node.Vec2("speedVolume", Share, play.speedVolume);
    play.speedPitch = node.Vec2("speedPitch", {0.1, 4.0}, play.speedPitch);
    play.minGap = node.Number("minGap", Seconds, play.minGap);
    play.runGap = node.Number("runGap", Seconds, play.runGap);
    play.runSemitones = node.Number("runSemitones", {-24.0, 24.0}, play.runSemitones);
    play.runSteps = node.WholeNumber("runSteps", {0, 48}, play.runSteps);
    return play;
}

}  // namespace

GameSound ReadSound(const ContentNode& root) {
    GameSound sound;
    // A reference into the returned sound, so the writes below need no copying back.
    engine::SoundRecipe& recipe = sound.recipe;
    recipe.duration = root.Number("duration", {0.01, 60.0});
    recipe.peak = root.Number("peak", Share, recipe.peak);
    // The range keeps the value non-negative and small, so the cast cannot wrap. The fallback is a
    // fixed 1 here, not the recipe's own value.
    recipe.seed = static_cast<std::uint32_t>(root.WholeNumber("seed", {0, 1000000}, 1));
    recipe.loop = root.Switch("loop", recipe.loop);
    // Without "play" the sound keeps the playback that GameSound starts with.
    if (const auto play = root.OptionalObject("play")) sound.playback = ReadPlayback(*play);
    for (const ContentNode& layer : root.Objects("layers", {1, 32})) recipe.layers.push_back(ReadLayer(layer));
    return sound;
}

// An exception from one file leaves through here and discards the sounds already read, so callers
// get the full list or none.
std::vector<GameSound> ReadSounds(const ContentFolder& content) {
    std::vector<GameSound> sounds;
    for (const fs::path& file : content.Files("sounds", ".json")) {
        GameSound sound = ContentNode::ReadFile(content, file, ReadSound);
        // ReadSound sees only the JSON, so the name is set here: sounds/jump.json gives "jump".
        sound.name = file.stem().string();
        sounds.push_back(std::move(sound));
    }
    return sounds;
}
