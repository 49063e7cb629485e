#include "content/audio/SoundRecipe.h"

#include <cmath>

namespace kova::content {
namespace {

/// Runs a little past the end of the loop and fades out there, just as its start fades in.
Signal RenderDrone(const Patch& layer, float frequency, float loop, uint32_t seed) {
    constexpr float kSeam = 0.1f;
    Patch patch = layer;
    patch.attack = 0;
    patch.sustain = 1;
    patch.glide = loop;
    Signal signal = RenderNote(patch, frequency, loop + kSeam, seed);

    const int length = SampleCount(loop);
    const int seam = SampleCount(kSeam);
    // Two stretches of noise add up by power, two of a tone by amplitude.
    const float curve = patch.wave == Wave::Noise ? 0.5f : 1;
    signal.resize(length + seam);
    for (int i = 0; i < seam; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(seam);
        signal[i] *= std::pow(progress, curve);
        signal[length + i] *= std::pow(1 - progress, curve);
    }
    return signal;
}

}  // namespace

Recording RenderSound(const SoundRecipe& recipe) {
    Signal mix;
    uint32_t seed = 0;
    for (const SoundRecipe::Layer& layer : recipe.layers) {
        const auto render = layer.patch.length > 0 ? RenderNote : RenderDrone;
        for (size_t i = 0; i < layer.notes.size() * layer.repeat; ++i) {
            const Signal note = render(layer.patch, layer.notes[i % layer.notes.size()], recipe.loop, ++seed);
            MixInto(mix, note, SampleCount(layer.at + layer.step * static_cast<float>(i)));
        }
    }
    if (recipe.echoFeedback > 0) MixInto(mix, Echoes(mix, recipe.echoInterval, recipe.echoFeedback));
    if (recipe.reverb > 0) MixInto(mix, Reverberation(mix, 0.5f + 2 * recipe.reverb), 0, recipe.reverb);
    if (recipe.loop > 0) WrapAround(mix, SampleCount(recipe.loop));

    Master({&mix, 1}, recipe.level, 0.1f);
    if (recipe.loop == 0) TrimTail({&mix, 1});
    return {kSampleRate, {std::move(mix)}};
}

}  // namespace kova::content
