#pragma once
// An RGBA8 image on the CPU that materials sample. The renderer uploads it on first use and
// again whenever Version() changes. Shared through std::shared_ptr.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct GpuTexture;

/// How a texture is sampled between texels.
enum class TextureFilter { Point, Bilinear };
/// What a texture coordinate outside 0..1 reads.
enum class TextureWrap { Repeat, Clamp };

class Texture {
public:
    /// A `width` x `height` image; `rgba` holds 4 bytes per pixel, row 0 at the top
    /// (left empty it is filled with opaque white).
    Texture(int width, int height, std::vector<std::uint8_t> rgba = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Reads a PNG, JPEG, BMP or TGA file; nullptr (and a log line) when it cannot.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    /// A 1 x 1 texture of one colour (components 0..1).
    static std::shared_ptr<Texture> Solid(const glm::vec4& color);

    /// Width in pixels.
    int Width() const { return width; }
    /// Height in pixels.
    int Height() const { return height; }
    /// 4 bytes per pixel, row 0 at the top.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    /// Replaces the pixels (same size: width x height x 4 bytes; other sizes are refused).
    void SetPixels(std::vector<std::uint8_t> rgba);
    /// Sampling between texels.
    TextureFilter Filter() const { return filter; }
    void SetFilter(TextureFilter value);
    /// Sampling outside 0..1.
    TextureWrap Wrap() const { return wrap; }
    void SetWrap(TextureWrap value);
    /// Grows with every change of pixels or sampling.
    std::uint64_t Version() const { return version; }

    /// The GPU copy, kept by the renderer (nullptr until first drawn).
    const std::shared_ptr<GpuTexture>& Gpu() const { return gpu; }
    /// Attaches the GPU copy (renderer use).
    void SetGpu(std::shared_ptr<GpuTexture> value) const { gpu = std::move(value); }

private:
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    std::uint64_t version = 1;
    mutable std::shared_ptr<GpuTexture> gpu;
};

}  // namespace engine
