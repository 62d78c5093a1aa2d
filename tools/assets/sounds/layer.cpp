/*
 * Reads one line of a recipe into a layer, and works out the value of a gliding setting at any
 * time. Settings that are absent keep the defaults of the layer, and those given are held to a
 * range. The lower limits of curves are all above 0, which their interpolation by ratios relies
 * on.
 */
#include "assets/sounds/layer.h"

#include <map>

#include "assets/sounds/words.h"

namespace umberlok::assets {
namespace {

constexpr double LONGEST = 20;  // seconds

// "440", "C4>G4>C5" or "150>45/0.1".
Curve parseCurve(const SourceLine& line, const std::string& text, double least, double most) {
    Curve curve;
    const std::size_t slash = text.find('/');
    if (slash != std::string::npos) curve.seconds = parseNumber(line, text.substr(slash + 1), 0.001, LONGEST);
    for (const auto& point : split(text.substr(0, slash), '>')) {
        // A key is tried first and its frequency is not held to the limits, which apply to plain
        // numbers only. "150>45/0.1" gives the points 150 and 45 and a glide of 0.1 seconds.
        const auto key = parseKey(point);
        curve.points.push_back(key ? toHertz(*key) : parseNumber(line, point, least, most));
    }
    return curve;
}

Wobble parseWobble(const SourceLine& line, const std::string& text, double deepest) {
    const auto halves = split(text, ',');
    if (halves.size() != 2) line.fail("expected rate,depth, not '" + text + "'");
    return {parseNumber(line, halves[0], 0, 200), parseNumber(line, halves[1], 0, deepest)};
}

}  // namespace

double Curve::at(double time, double noteSeconds) const {
    // Counts in gaps between points, so the whole part picks the point before and the fraction how
    // far to go on. Halfway through 100>400 that is 0.5, giving 100 * 4^0.5 = 200. The curve needs
    // at least one point and the time must not be negative.
    const double place = time / (seconds > 0 ? seconds : noteSeconds) * (points.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // Also catches a curve of one point, which has no next one to divide by.
    if (before + 1 >= points.size()) return points.back();
    return points[before] * std::pow(points[before + 1] / points[before], place - before);
}

std::optional<Layer> parseLayer(const SourceLine& line) {
    static const std::map<std::string, Wave> WAVES = {
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},     {"pulse", Wave::Pulse},
        {"fm", Wave::Fm},     {"string", Wave::String},     {"noise", Wave::Noise},
    };
    const auto wave = WAVES.find(line.words[0]);
    // Not a fault here, as the caller decides what else the line may be.
    if (wave == WAVES.end()) return std::nullopt;

    Layer layer{.wave = wave->second};
    Settings settings(line, 1);
    const auto readCurve = [&](const std::string& name, Curve& curve, double least, double most) {
        if (const auto text = settings.take(name)) curve = parseCurve(line, *text, least, most);
    };
    readCurve("pitch", layer.pitch, 10, 12000);
    readCurve("ratio", layer.ratio, 0.1, 16);
    readCurve("width", layer.width, 0.05, 0.95);
    readCurve("index", layer.index, 0.01, 12);
    readCurve("low", layer.lowpass, 20, 20000);
    readCurve("high", layer.highpass, 20, 20000);
    readCurve("band", layer.bandpass, 20, 20000);
    if (const auto text = settings.take("vibrato")) layer.vibrato = parseWobble(line, *text, 12);
    if (const auto text = settings.take("tremolo")) layer.tremolo = parseWobble(line, *text, 1);
    settings.read("mod", layer.modulator, 0.1, 16);
    settings.read("ring", layer.ring, 0.01, LONGEST);
    settings.read("q", layer.resonance, 0.3, 40);
    settings.read("drive", layer.drive, 0, 20);
    settings.read("at", layer.start, 0, LONGEST);
    settings.read("length", layer.length, 0.001, LONGEST);
    settings.read("attack", layer.attack, 0.0002, LONGEST);
    settings.read("decay", layer.decay, 0.001, LONGEST);
    settings.read("sustain", layer.sustain, 0, 1);
    settings.read("release", layer.release, 0.002, LONGEST);
    settings.read("gain", layer.gain, 0, 20);
    settings.read("pan", layer.pan, -1, 1);
    settings.finish();
    // A sound that decays to nothing ends there: an attack of 0.002 and a decay of 0.3 make 0.302
    // seconds. With any sustain the length stays 0, which effects refuse.
    if (layer.length == 0 && layer.decay > 0 && layer.sustain == 0) layer.length = layer.attack + layer.decay;
    return layer;
}

}  // namespace umberlok::assets
