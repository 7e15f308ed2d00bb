// Reading back frames: pixels come top row first and PNG files are real PNGs of the right size.
#include "RenderFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace sb::render {
namespace {

using testing::Near;

class RenderScreenshot : public testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The test's name is part of the path, so tests of this class neither overwrite nor remove
        // each other's files.
        directory_ = std::filesystem::temp_directory_path() /
                     ("sb-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // A frame of the given size, red in its top half, left bound for reading.
    static void DrawTopHalfRed(OffscreenTarget& target, glm::ivec2 size) {
        // ASSERT_TRUE returns without a value on failure, which is why this helper returns void.
        ASSERT_TRUE(target.Create(size));
        target.Bind();
        DrawList list = PlainScene();
        list.lighting.skyColour = {0, 0, 0};
        // Dividing by 2.0f keeps the half of an odd height: 45 rows give a lower edge at 22.5.
        list.ui.push_back(UiRect{{0, 0}, {static_cast<float>(size.x), size.y / 2.0f}, {1, 0, 0, 1}});
        renderer().Draw(list, size);
    }

    // PNG stores its integers with the highest byte first, so 123 is the bytes 0, 0, 0, 123. The
    // caller must make sure that at + 3 is still inside the bytes.
    static std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
               (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    }

    std::filesystem::path directory_;
};

TEST_F(RenderScreenshot, PixelsComeTopRowFirst) {
    OffscreenTarget target;
    DrawTopHalfRed(target, {40, 30});
    // The target has to be bound still while its pixels are read. OpenGL itself returns the bottom
    // row first, so without a flip the red and black probes below would change places.
    testing::Image image{{40, 30}, ReadPixels({40, 30})};
    OffscreenTarget::BindWindow();
    // Four values for each pixel and no padding between rows make 4800. It is asserted first
    // because the probes index into this data.
    ASSERT_EQ(image.rgba.size(), 40u * 30u * 4u);
    EXPECT_TRUE(Near(image.At(20, 2), {1, 0, 0}));
    EXPECT_TRUE(Near(image.At(20, 27), {0, 0, 0}));
}

TEST_F(RenderScreenshot, SavePngWritesAPngOfTheFrameSize) {
    OffscreenTarget target;
    // Width and height differ, so a file with the two swapped would fail the size checks.
    DrawTopHalfRed(target, {123, 45});
    std::filesystem::path file = directory_ / "shot.png";
    ASSERT_TRUE(SavePng(file.string(), {123, 45}));
    OffscreenTarget::BindWindow();

    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13 and checksum 4.
    // Having more than 33 keeps each read below in range.
    ASSERT_GT(bytes.size(), 33u);
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), bytes.begin()));
    // Bytes 8 to 11 hold the chunk's length and 12 to 15 its type. Its data starts at 16 with the
    // width, followed by the height at 20.
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndian(bytes, 16), 123u);
    EXPECT_EQ(BigEndian(bytes, 20), 45u);
}

TEST_F(RenderScreenshot, SavePngReportsWhatItCannotWrite) {
    // The folder "missing" was never made, and SavePng is expected to fail rather than create it.
    EXPECT_FALSE(SavePng((directory_ / "missing" / "shot.png").string(), {16, 16}));
    EXPECT_FALSE(SavePng((directory_ / "empty.png").string(), {0, 16}));
    // A size without area must be refused before a file is created, so no empty file is left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(directory_ / "empty.png"));
    EXPECT_TRUE(ReadPixels({16, 0}).empty());
}

TEST_F(RenderScreenshot, OffscreenTargetRefusesASizeWithoutArea) {
    OffscreenTarget target;
    EXPECT_FALSE(target.Create({0, 0}));
    EXPECT_FALSE(target.Create({-5, 10}));
    // The same target must still be usable after two refused sizes.
    EXPECT_TRUE(target.Create({8, 8}));
    EXPECT_EQ(target.Size(), glm::ivec2(8, 8));
}

}  // namespace
}  // namespace sb::render
