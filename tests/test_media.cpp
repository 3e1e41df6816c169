// The pictures in media/ and its language folders are the generator's output,
// stored in a form that Qt reads back pixel for pixel, and drawn so that the
// places where the game paints numbers, takes clicks and frames the chosen
// option land on them, in every language; the translated words stay in the
// places the English ones have.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path MediaFolder = PLENKO_MEDIA_DIR;
const std::string Generator = PLENKO_MAKE_MEDIA;

// The visible part of the back buffer.
constexpr int WindowWidth = 572;
constexpr int WindowHeight = 410;

// The list drives the comparison with the generator, the format test and the Qt test, and it must
// match the generated folder name for name. The part before the dot becomes a googletest name, so
// it may hold letters, digits and underscores and must be unique.
constexpr std::string_view PictureNames[] = {
    "title.bmp",          "basic.bmp",          "advanced.bmp",
    "start.bmp",          "lines.bmp",          "score.bmp",
    "menu_speed.bmp",     "menu_level.bmp",     "menu_next.bmp",
    "menu_skill.bmp",     "menu_figures.bmp",   "menu_width.bmp",
    "menu_height.bmp",    "menu_limit.bmp",     "menu_rotate.bmp",
    "menu_level_change.bmp", "menu_invisible.bmp", "figures.bmp",
    "rotate.bmp",         "rotateleft.bmp",     "rotateright.bmp",
    "speed.bmp",          "level.bmp",          "exit.bmp",
    "gameover.bmp",
};

// The English set is media/ itself; a language's set, in the folder named for
// its code, holds the pictures with words, and the game takes the English
// picture for the rest.
constexpr std::string_view Sets[] = {"", "de", "fr", "es", "it"};
constexpr std::string_view Languages[] = {"de", "fr", "es", "it"};

constexpr std::string_view WordlessPictures[] = {"rotateleft.bmp", "rotateright.bmp"};

bool HasWords(std::string_view name)
{
    return std::find(std::begin(WordlessPictures), std::end(WordlessPictures), name) == std::end(WordlessPictures);
}

// The pictures a set holds.
std::vector<std::string_view> NamesIn(std::string_view set)
{
    std::vector<std::string_view> names;
    for (std::string_view name : PictureNames)
        if (set.empty() || HasWords(name))
            names.push_back(name);
    return names;
}

// Every picture of every set, as (set, file name).
using TSetPicture = std::tuple<std::string_view, std::string_view>;

std::vector<TSetPicture> AllSetPictures()
{
    std::vector<TSetPicture> all;
    for (std::string_view set : Sets)
        for (std::string_view name : NamesIn(set))
            all.emplace_back(set, name);
    return all;
}

std::string SetName(std::string_view set) { return set.empty() ? "en" : std::string(set); }

std::vector<std::uint8_t> ReadBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the number from its highest byte down: for the bytes 3C 02 the loop first holds 2, then 2
// * 256 + 60 = 572. A size above 4 would push high bytes out of the 32-bit result.
std::uint32_t LittleEndian(const std::vector<std::uint8_t> &bytes, std::size_t offset, int size)
{
    if (offset + size > bytes.size())
        throw std::runtime_error("file too short for its header");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[offset + i];
    return value;
}

struct TRect {
    int Left;
    int Top;
    int Width;
    int Height;
};

// Right and bottom edges are exclusive, so sides that merely touch do not overlap. With a at left
// 0, width 195 and b at left 195, b.Left < a.Left + a.Width is 195 < 195, which is false.
bool Overlap(const TRect &a, const TRect &b)
{
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

// Pixels as 0xRRGGBB, decoded from a 24-bit bottom-up BMP (the form the
// format test below insists on).
class TPicture {
public:
    // Reads the header fields by offset without looking at the signature, depth or compression;
    // IsAnUncompressed24BitBottomUpBmp holds the files to the one layout this decoder understands.
    explicit TPicture(const fs::path &path)
    {
        const std::vector<std::uint8_t> bytes = ReadBytes(path);
        width = static_cast<int>(LittleEndian(bytes, 18, 4));
        height = static_cast<int>(LittleEndian(bytes, 22, 4));
        const std::size_t offset = LittleEndian(bytes, 10, 4);
        // BMP rows are padded to a multiple of four bytes: 150 pixels take 450 bytes and are
        // stored in 452.
        const std::size_t rowSize = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        // The sign tests come first. A negative height, the mark of top-down rows, is refused
        // here, and the last test makes sure that the pixel rows lie within the bytes before the
        // loops index them.
        if (width <= 0 || height <= 0 || offset + rowSize * height > bytes.size())
            throw std::runtime_error("bad picture " + path.string());
        pixels.resize(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The file's first row is the bottom one, so y = 0 reads the last stored row,
                // (height - 1) * rowSize bytes after the offset.
                const std::size_t at = offset + (height - 1 - y) * rowSize + x * 3;
                // Bytes are stored blue, green, red. Blue stays in the low byte and red moves up
                // 16 bits: the hexadecimal bytes 10 20 30 become 0x302010.
                pixels[static_cast<std::size_t>(y) * width + x] =
                    bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16;
            }
    }

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<std::uint32_t> &Pixels() const { return pixels; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool Contains(const TRect &r) const
    {
        return r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= width && r.Top + r.Height <= height;
    }

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// A picture as the game shows it in a language: the set's own, or the English one.
TPicture Load(std::string_view set, std::string_view name)
{
    const fs::path own = MediaFolder / set / name;
    return TPicture(fs::exists(own) ? own : MediaFolder / name);
}

std::string Stem(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

std::string NameOf(const testing::TestParamInfo<TSetPicture> &info)
{
    return SetName(std::get<0>(info.param)) + "_" + Stem(std::get<1>(info.param));
}

// ---------------------------------------------------------------------------
// The generator's output, made once per test process in a folder of its own.

class GeneratedMedia : public testing::TestWithParam<TSetPicture> {
protected:
    // googletest runs this once before the tests of a suite that uses the fixture, so the
    // generator need not run again for each picture. GeneratedMedia and GeneratedMediaFolder are
    // separate suites, and each makes the folder anew.
    static void SetUpTestSuite()
    {
        folder = fs::temp_directory_path() / ("plenko_media_" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left, since a stale file would
        // upset the exact folder listing.
        fs::remove_all(folder);
        // The quotes let both paths contain spaces when the shell splits the command. The result
        // is kept, not checked, and the tests assert on it.
        status = std::system(("\"" + Generator + "\" \"" + folder.string() + "\"").c_str());
    }

    static void TearDownTestSuite() { fs::remove_all(folder); }

    static inline fs::path folder;
    // Starts at a failing value, so the tests cannot pass on a generator that was not run.
    static inline int status = -1;
};

TEST_P(GeneratedMedia, CommittedPictureIsTheGeneratorsOutput)
{
    ASSERT_EQ(status, 0) << Generator << " failed";
    const auto [set, name] = GetParam();
    const fs::path file = fs::path(set) / name;
    EXPECT_EQ(ReadBytes(MediaFolder / file), ReadBytes(folder / file))
        << "media/" << file.string() << " differs from the generator's output; "
           "run `cmake --build <build dir> --target media`";
}

INSTANTIATE_TEST_SUITE_P(AllPictures, GeneratedMedia, testing::ValuesIn(AllSetPictures()), NameOf);

using GeneratedMediaFolder = GeneratedMedia;

// The files in a folder, a folder's name ending in '/'.
std::set<std::string> Listing(const fs::path &folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string() + (entry.is_directory() ? "/" : ""));
    return names;
}

// What the generator writes and what is committed are the same sets, so no
// picture is left behind in a folder when the generator stops drawing it.
TEST_F(GeneratedMediaFolder, HoldsExactlyTheNamedPicturesOfEverySet)
{
    ASSERT_EQ(status, 0) << Generator << " failed";
    for (const fs::path &base : {folder, MediaFolder})
        for (std::string_view set : Sets) {
            SCOPED_TRACE(base.string() + " " + SetName(set));
            std::set<std::string> expected;
            for (std::string_view name : NamesIn(set))
                expected.insert(std::string(name));
            if (set.empty())
                for (std::string_view language : Languages)
                    expected.insert(std::string(language) + "/");
            EXPECT_EQ(Listing(base / set), expected);
        }
}

// Two ways to fail: no folder argument, and a folder whose parent is a regular file, so that it
// cannot be created whatever the user's rights.
TEST(MediaGenerator, FailsWhenItCannotWriteItsFolder)
{
    const fs::path blocker =
        fs::temp_directory_path() / ("plenko_media_blocker_" + std::to_string(getpid()));
    // The temporary stream is closed at the end of the statement, so the file exists before the
    // generator starts.
    std::ofstream(blocker) << "a file where the folder should go";
    const std::vector<std::string> commands = {
        "\"" + Generator + "\"",
        "\"" + Generator + "\" \"" + (blocker / "media").string() + "\"",
    };
    // The expected error output is thrown away. EXPECT lets the loop go on to the removal of the
    // blocker below.
    for (const std::string &command : commands)
        EXPECT_NE(std::system((command + " 2>/dev/null").c_str()), 0) << command;
    fs::remove(blocker);
}

// ---------------------------------------------------------------------------
// The file form: what the game's picture loader reads.

class MediaFile : public testing::TestWithParam<TSetPicture> {
protected:
    static fs::path Path() { return MediaFolder / std::get<0>(GetParam()) / std::get<1>(GetParam()); }
};

TEST_P(MediaFile, IsAnUncompressed24BitBottomUpBmp)
{
    const std::vector<std::uint8_t> bytes = ReadBytes(Path());
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(LittleEndian(bytes, 2, 4), bytes.size());
    EXPECT_EQ(LittleEndian(bytes, 10, 4), 54u);
    EXPECT_EQ(LittleEndian(bytes, 14, 4), 40u);
    const std::uint32_t width = LittleEndian(bytes, 18, 4);
    const std::uint32_t height = LittleEndian(bytes, 22, 4);
    EXPECT_GT(width, 0u);
    EXPECT_GT(height, 0u);
    EXPECT_LT(height, 0x80000000u) << "a negative height would mean top-down rows";
    EXPECT_EQ(LittleEndian(bytes, 26, 2), 1u);
    EXPECT_EQ(LittleEndian(bytes, 28, 2), 24u);
    EXPECT_EQ(LittleEndian(bytes, 30, 4), 0u);
    EXPECT_EQ(bytes.size(), 54 + (width * 3 + 3) / 4 * 4 * height);
}

TEST_P(MediaFile, QtReadsEveryPixelAsWritten)
{
    const fs::path path = Path();
    const TPicture picture(path);
    const QImage image(QString::fromStdString(path.string()));
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), picture.Width());
    ASSERT_EQ(image.height(), picture.Height());
    std::vector<std::uint32_t> read;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            read.push_back(image.pixel(x, y) & 0xFFFFFFu);
    EXPECT_EQ(read, picture.Pixels());
}

INSTANTIATE_TEST_SUITE_P(AllPictures, MediaFile, testing::ValuesIn(AllSetPictures()), NameOf);

// ---------------------------------------------------------------------------
// Sizes: buttons cover their click rectangles exactly; labels stay clear of
// the number that the game paints beside them; the rest fit their places.

// A table's rows in every set, named by set and row.
template <typename TRow> using TInSet = std::tuple<std::string_view, TRow>;

template <typename TRow, std::size_t Count> auto InEverySet(const TRow (&rows)[Count])
{
    return testing::Combine(testing::ValuesIn(Sets), testing::ValuesIn(rows));
}

template <typename TRow> std::string RowName(const testing::TestParamInfo<TInSet<TRow>> &info)
{
    return SetName(std::get<0>(info.param)) + "_" + Stem(std::get<1>(info.param).Name);
}

struct TSizeRule {
    std::string_view Name;
    int MinWidth;
    int MaxWidth;
    int MinHeight;
    int MaxHeight;
};

void PrintTo(const TSizeRule &rule, std::ostream *out) { *out << rule.Name; }

// A label's widest value is one less than the distance to what stands beside it: speed.bmp is
// drawn at 240 and its number at 350, so 109 leaves a free column. Menu rows start 50 pixels
// apart, and the limit of 45 keeps them separate. gameover.bmp has no rule; ScreenLayout bounds it
// by its neighbours.
constexpr TSizeRule SizeRules[] = {
    {"start.bmp", 150, 150, 80, 80},
    {"basic.bmp", 195, 195, 45, 45},
    {"advanced.bmp", 215, 215, 45, 45},
    {"exit.bmp", 100, 100, 50, 50},
    {"title.bmp", 1, 470, 1, 58},
    // Number at offset 96 in the record block and 100 in the notes panel.
    {"score.bmp", 1, 95, 1, 28},
    // Number at offset 96 in the record block and 90 in the notes panel.
    {"lines.bmp", 1, 89, 1, 28},
    {"figures.bmp", 1, 119, 1, 28},
    {"rotate.bmp", 1, 103, 1, 28},
    {"speed.bmp", 1, 109, 1, 28},
    {"level.bmp", 1, 94, 1, 28},
    {"rotateleft.bmp", 1, 60, 1, 24},
    {"rotateright.bmp", 1, 60, 1, 24},
    {"menu_speed.bmp", 1, WindowWidth, 1, 45},
    {"menu_level.bmp", 1, WindowWidth, 1, 45},
    {"menu_next.bmp", 1, WindowWidth, 1, 45},
    {"menu_skill.bmp", 1, WindowWidth, 1, 45},
    {"menu_figures.bmp", 1, WindowWidth, 1, 45},
    {"menu_width.bmp", 1, WindowWidth, 1, 45},
    {"menu_height.bmp", 1, WindowWidth, 1, 45},
    {"menu_rotate.bmp", 1, WindowWidth, 1, 45},
    {"menu_level_change.bmp", 1, WindowWidth, 1, 45},
    {"menu_invisible.bmp", 1, WindowWidth, 1, 45},
    {"menu_limit.bmp", 1, WindowWidth, 1, 30},
};

class PictureSize : public testing::TestWithParam<TInSet<TSizeRule>> {};

TEST_P(PictureSize, FitsItsPlace)
{
    const auto &[set, rule] = GetParam();
    const TPicture picture = Load(set, rule.Name);
    EXPECT_GE(picture.Width(), rule.MinWidth);
    EXPECT_LE(picture.Width(), rule.MaxWidth);
    EXPECT_GE(picture.Height(), rule.MinHeight);
    EXPECT_LE(picture.Height(), rule.MaxHeight);
}

INSTANTIATE_TEST_SUITE_P(Rules, PictureSize, InEverySet(SizeRules), RowName<TSizeRule>);

// ---------------------------------------------------------------------------
// Screens: the pictures shown together, where the game draws them, and the
// places that other parts paint and no picture may cover (numbers beside the
// labels, the board, the previews of coming figures).

struct TPlacement {
    std::string_view Name;
    int Left;
    int Top;
};

struct TScreen {
    std::string_view Name;
    std::vector<TPlacement> Pictures;
    std::vector<TRect> KeepClear;
};

void PrintTo(const TScreen &screen, std::ostream *out) { *out << screen.Name; }

// A number of `digits` digits painted at (x, y).
constexpr TRect Number(int x, int y, int digits) { return {x, y, 13 * digits - 1, 15}; }

const std::vector<TPlacement> MenuFrame = {
    {"title.bmp", 100, 20}, {"score.bmp", 10, 80},  {"lines.bmp", 10, 110},
    {"menu_limit.bmp", 240, 100}, {"start.bmp", 200, 325},
};
// Number(106, 87, 7) is 13 * 7 - 1 = 90 wide and 15 high, so it covers x from 106 to 195 and y
// from 87 to 101.
const std::vector<TRect> RecordNumbers = {Number(106, 87, 7), Number(106, 117, 5)};

// Taking the first list by value leaves the shared constant untouched. The first argument's type
// chooses between this and the overload for rectangles, as the second is often a braced list.
std::vector<TPlacement> Join(std::vector<TPlacement> a, const std::vector<TPlacement> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<TPlacement> NotesPanel = {
    {"figures.bmp", 240, 230}, {"lines.bmp", 240, 260}, {"rotate.bmp", 240, 290},
    {"speed.bmp", 240, 320},   {"level.bmp", 240, 350}, {"score.bmp", 240, 380},
    {"exit.bmp", 455, 355},
};
// Each number starts 7 pixels below the top of its label. rotate.bmp has none: an arrow picture
// stands beside it instead.
const std::vector<TRect> NotesNumbers = {
    Number(360, 237, 4), Number(330, 267, 5), Number(350, 327, 2),
    Number(335, 357, 2), Number(340, 387, 6),
};
constexpr TRect Board{0, 0, 217, 409};
constexpr TRect NextPreview{240, 30, 146, 146};
constexpr TRect FutureStrip{430, 10, 128, 200};

std::vector<TRect> Join(std::vector<TRect> a, const std::vector<TRect> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// MenuFrame, NotesPanel and the number lists must be defined above this table, since dynamic
// initialisation in one source runs in order of definition.
const TScreen Screens[] = {
    {"BasicPageUnlimited",
     Join(MenuFrame, {{"menu_speed.bmp", 20, 150}, {"menu_level.bmp", 280, 150},
                      {"menu_rotate.bmp", 20, 200}, {"menu_next.bmp", 150, 250},
                      {"advanced.bmp", 356, 300}}),
     RecordNumbers},
    {"BasicPageLimited",
     Join(MenuFrame, {{"menu_speed.bmp", 20, 150}, {"menu_level.bmp", 280, 150},
                      {"menu_rotate.bmp", 20, 200}, {"menu_figures.bmp", 280, 200},
                      {"menu_skill.bmp", 150, 250}, {"advanced.bmp", 356, 300}}),
     RecordNumbers},
    {"AdvancedPage",
     Join(MenuFrame, {{"menu_height.bmp", 20, 150}, {"menu_width.bmp", 280, 150},
                      {"menu_invisible.bmp", 150, 200}, {"menu_level_change.bmp", 150, 250},
                      {"basic.bmp", 0, 300}}),
     RecordNumbers},
    {"GameTurningLeft", Join(NotesPanel, {{"rotateleft.bmp", 344, 295}}),
     Join(NotesNumbers, {Board, NextPreview, FutureStrip})},
    {"GameTurningRight", Join(NotesPanel, {{"rotateright.bmp", 344, 295}}),
     Join(NotesNumbers, {Board, NextPreview, FutureStrip})},
    // The banner lies over the board and the preview but leaves the final
    // values and the strip of coming figures readable.
    {"GameOver", Join(NotesPanel, {{"rotateleft.bmp", 344, 295}, {"gameover.bmp", 134, 150}}),
     Join(NotesNumbers, {FutureStrip})},
};

class ScreenLayout : public testing::TestWithParam<TInSet<TScreen>> {
protected:
    static const TScreen &Screen() { return std::get<1>(GetParam()); }

    static TRect Area(const TPlacement &placement)
    {
        const TPicture picture = Load(std::get<0>(GetParam()), placement.Name);
        return {placement.Left, placement.Top, picture.Width(), picture.Height()};
    }
};

TEST_P(ScreenLayout, PicturesLieInsideTheWindow)
{
    for (const TPlacement &placement : Screen().Pictures) {
        const TRect area = Area(placement);
        EXPECT_TRUE(area.Left + area.Width <= WindowWidth && area.Top + area.Height <= WindowHeight)
            << placement.Name;
    }
}

TEST_P(ScreenLayout, PicturesCoverNeitherEachOtherNorWhatTheGamePaints)
{
    const std::vector<TPlacement> &pictures = Screen().Pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const TRect area = Area(pictures[i]);
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_FALSE(Overlap(area, Area(pictures[j])))
                << pictures[i].Name << " and " << pictures[j].Name;
        for (const TRect &clear : Screen().KeepClear)
            EXPECT_FALSE(Overlap(area, clear))
                << pictures[i].Name << " covers (" << clear.Left << ", " << clear.Top << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, InEverySet(Screens),
                         [](const testing::TestParamInfo<TInSet<TScreen>> &info) {
                             return SetName(std::get<0>(info.param)) + "_" + std::string(std::get<1>(info.param).Name);
                         });

// ---------------------------------------------------------------------------
// Steppers: a key fills each arrow rectangle exactly, and the number's place
// is left black for the largest value the option takes.

struct TStepper {
    std::string_view Name;
    // Keys and number position are relative to the picture's top left corner, not the window:
    // adding the place of menu_speed.bmp, (20, 150), to its first key (131, 16) gives (151, 166).
    std::vector<TRect> Keys;
    int NumberX;
    int NumberY;
    int Digits;
};

void PrintTo(const TStepper &stepper, std::ostream *out) { *out << stepper.Name; }

const TStepper Steppers[] = {
    {"menu_speed.bmp", {{131, 16, 17, 17}, {199, 16, 17, 17}}, 160, 16, 1},
    {"menu_level.bmp", {{131, 16, 15, 15}, {199, 16, 15, 15}}, 160, 16, 2},
    {"menu_next.bmp", {{176, 13, 15, 15}, {216, 13, 15, 15}}, 198, 13, 1},
    {"menu_skill.bmp", {{132, 13, 15, 15}, {200, 13, 15, 15}}, 161, 14, 1},
    {"menu_figures.bmp",
     {{99, 4, 15, 15}, {99, 21, 15, 15}, {198, 4, 15, 15}, {198, 21, 15, 15}},
     144,
     13,
     4},
    {"menu_width.bmp", {{132, 13, 15, 15}, {200, 13, 15, 15}}, 161, 14, 2},
    {"menu_height.bmp", {{132, 13, 15, 15}, {200, 13, 15, 15}}, 161, 14, 2},
};

class StepperPicture : public testing::TestWithParam<TInSet<TStepper>> {};

TEST_P(StepperPicture, KeysFillTheirRectanglesExactly)
{
    const auto &[set, stepper] = GetParam();
    const TPicture picture = Load(set, stepper.Name);
    for (const TRect &key : stepper.Keys) {
        ASSERT_TRUE(picture.Contains(key)) << "key at " << key.Left << ", " << key.Top;
        // The key's edge is drawn all round and the pixels just outside it are black.
        for (int y = key.Top - 1; y <= key.Top + key.Height; ++y)
            for (int x = key.Left - 1; x <= key.Left + key.Width; ++x) {
                if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height())
                    continue;
                const bool outside = x < key.Left || y < key.Top || x >= key.Left + key.Width ||
                                     y >= key.Top + key.Height;
                const bool edge = !outside && (x == key.Left || y == key.Top ||
                                               x == key.Left + key.Width - 1 ||
                                               y == key.Top + key.Height - 1);
                if (outside) {
                    EXPECT_EQ(picture.At(x, y), 0u) << "outside the key at " << x << ", " << y;
                } else if (edge) {
                    EXPECT_NE(picture.At(x, y), 0u) << "edge of the key at " << x << ", " << y;
                }
            }
    }
}

TEST_P(StepperPicture, LeavesTheNumbersPlaceBlack)
{
    const auto &[set, stepper] = GetParam();
    const TPicture picture = Load(set, stepper.Name);
    const TRect place = Number(stepper.NumberX, stepper.NumberY, stepper.Digits);
    ASSERT_TRUE(picture.Contains(place));
    std::vector<std::uint32_t> pixels;
    for (int y = place.Top; y < place.Top + place.Height; ++y)
        for (int x = place.Left; x < place.Left + place.Width; ++x)
            pixels.push_back(picture.At(x, y));
    EXPECT_EQ(pixels, std::vector<std::uint32_t>(pixels.size(), 0u));
}

INSTANTIATE_TEST_SUITE_P(Steppers, StepperPicture, InEverySet(Steppers), RowName<TStepper>);

// ---------------------------------------------------------------------------
// Switches: the game draws a two-pixel frame whose inner outline is given by
// its corners (l, t)-(r, b), second corner exclusive. Each box must show
// inside that frame, with black where the frame goes, and a click on the
// middle of what is shown must hit the box's click rectangle.

struct TSwitchSide {
    TRect Box;
    int FrameLeft;
    int FrameTop;
    int FrameRight;
    int FrameBottom;
};

struct TSwitch {
    std::string_view Name;
    // True is the side that sets the option. It is the left box in the yes/no pictures but the
    // right one in menu_limit.bmp.
    TSwitchSide True;
    TSwitchSide False;
};

void PrintTo(const TSwitch &item, std::ostream *out) { *out << item.Name; }

constexpr TSwitchSide BoxYes{{146, 9, 25, 25}, 144, 10, 169, 35};
constexpr TSwitchSide BoxNo{{183, 9, 25, 25}, 181, 10, 206, 35};

const TSwitch Switches[] = {
    {"menu_rotate.bmp", BoxYes, BoxNo},
    {"menu_level_change.bmp", BoxYes, BoxNo},
    {"menu_invisible.bmp", BoxYes, BoxNo},
    {"menu_limit.bmp", {{264, 0, 37, 27}, 264, 1, 298, 27}, {{210, 0, 48, 27}, 210, 1, 257, 27}},
};

class SwitchPicture : public testing::TestWithParam<TInSet<TSwitch>> {
protected:
    // The fatal assertions need a function returning void and leave just this call, so the second
    // side is still checked after the first has failed.
    static void CheckSide(const TPicture &picture, const TSwitchSide &side, std::string_view which)
    {
        SCOPED_TRACE(which);
        ASSERT_TRUE(picture.Contains(side.Box));
        // The outer outline lies one pixel beyond the inner one: for BoxYes it starts at (143, 9)
        // and is 169 - 144 + 2 = 27 wide and high.
        const TRect outer{side.FrameLeft - 1, side.FrameTop - 1,
                          side.FrameRight - side.FrameLeft + 2, side.FrameBottom - side.FrameTop + 2};
        ASSERT_TRUE(picture.Contains(outer));

        // Around the frame and on it everything is black; inside it something shows.
        bool shows = false;
        // Looks one more pixel beyond the outer outline. In menu_limit.bmp the frame already
        // touches row 0, so the row above falls outside the picture and is skipped.
        for (int y = outer.Top - 1; y <= outer.Top + outer.Height; ++y)
            for (int x = outer.Left - 1; x <= outer.Left + outer.Width; ++x) {
                if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height())
                    continue;
                // The inner outline's own pixels must be black too, hence the strict limits: for
                // BoxYes inside means x 145 to 167 and y 11 to 33.
                const bool inside = x > side.FrameLeft && x < side.FrameRight - 1 &&
                                    y > side.FrameTop && y < side.FrameBottom - 1;
                if (inside) {
                    shows = shows || picture.At(x, y) != 0;
                } else {
                    EXPECT_EQ(picture.At(x, y), 0u) << "at " << x << ", " << y;
                }
            }
        EXPECT_TRUE(shows);

        // For BoxYes the middle is (156, 22), within the click rectangle that starts at (146, 9)
        // and is 25 wide and high. The comparison is strict because a click on the rectangle's
        // edge does not count.
        const int middleX = (side.FrameLeft + side.FrameRight) / 2;
        const int middleY = (side.FrameTop + side.FrameBottom) / 2;
        EXPECT_TRUE(middleX > side.Box.Left && middleX < side.Box.Left + side.Box.Width &&
                    middleY > side.Box.Top && middleY < side.Box.Top + side.Box.Height);
    }
};

TEST_P(SwitchPicture, ShowsEachBoxInsideTheGamesFrame)
{
    const auto &[set, item] = GetParam();
    const TPicture picture = Load(set, item.Name);
    CheckSide(picture, item.True, "true box");
    CheckSide(picture, item.False, "false box");
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchPicture, InEverySet(Switches), RowName<TSwitch>);

// ---------------------------------------------------------------------------
// Words: a translated picture differs from the English one only strictly
// inside the places its words have, so no word runs over a control, a frame
// or the number beside it, nor is cut at the picture's edge (each place's
// border, where a word too long would show, must stay as in English). A
// place may reach one pixel past the picture where the words start at its
// edge by design. Pictures sized to their words may differ in width; their
// size rules above keep them clear of the number beside them.

struct TWordPlaces {
    std::string_view Name;
    std::vector<TRect> Places;
    bool SizedToWords;
};

void PrintTo(const TWordPlaces &places, std::ostream *out) { *out << places.Name; }

// Inside a plate's two lines and its light and shaded edges.
constexpr TRect PlateFace(int width, int height) { return {2, 2, width - 5, height - 5}; }
// From the left edge to a little short of the control at `controlLeft`.
constexpr TRect LabelBefore(int controlLeft) { return {-1, -1, controlLeft - 1, 47}; }
// A one-line label of the record block and the notes panel, up to the number.
constexpr TRect LabelUpTo(int numberOffset) { return {-1, 0, numberOffset + 2, 29}; }

const TWordPlaces WordPlaces[] = {
    {"title.bmp", {{5, 36, 86, 23}}, false},
    {"basic.bmp", {PlateFace(195, 45)}, false},
    {"advanced.bmp", {PlateFace(215, 45)}, false},
    {"start.bmp", {PlateFace(150, 80)}, false},
    {"exit.bmp", {PlateFace(100, 50)}, false},
    {"lines.bmp", {LabelUpTo(89)}, true},
    {"score.bmp", {LabelUpTo(95)}, true},
    {"rotate.bmp", {LabelUpTo(103)}, true},
    {"speed.bmp", {LabelUpTo(109)}, true},
    {"level.bmp", {LabelUpTo(94)}, true},
    {"figures.bmp", {{28, 0, 92, 29}}, true},
    {"menu_speed.bmp", {LabelBefore(131)}, false},
    {"menu_level.bmp", {LabelBefore(131)}, false},
    {"menu_next.bmp", {LabelBefore(176)}, false},
    {"menu_skill.bmp", {LabelBefore(132)}, false},
    {"menu_figures.bmp", {LabelBefore(99)}, false},
    {"menu_width.bmp", {LabelBefore(132)}, false},
    {"menu_height.bmp", {LabelBefore(132)}, false},
    {"menu_rotate.bmp", {LabelBefore(143)}, false},
    {"menu_level_change.bmp", {LabelBefore(143)}, false},
    {"menu_invisible.bmp", {LabelBefore(143)}, false},
    // The label ends before the boxes; each box's word lies below its sign,
    // on the box's dark panel.
    {"menu_limit.bmp", {{0, -1, 198, 32}, {211, 13, 45, 12}, {265, 13, 32, 12}}, false},
    // The banner's black field inside its plate.
    {"gameover.bmp", {{8, 8, 279, 64}}, false},
};

bool StrictlyInside(const TRect &place, int x, int y)
{
    return x > place.Left && x < place.Left + place.Width - 1 && y > place.Top && y < place.Top + place.Height - 1;
}

using TLanguagePlaces = std::tuple<std::string_view, TWordPlaces>;

class TranslatedWords : public testing::TestWithParam<TLanguagePlaces> {};

TEST_P(TranslatedWords, StayInsideTheirPlaces)
{
    const auto &[language, places] = GetParam();
    const TPicture english(MediaFolder / places.Name);
    const TPicture translated(MediaFolder / language / places.Name);
    ASSERT_EQ(translated.Height(), english.Height());
    if (!places.SizedToWords) {
        ASSERT_EQ(translated.Width(), english.Width());
    }
    for (const TRect &place : places.Places) {
        const bool across = places.SizedToWords || place.Left + place.Width <= english.Width() + 1;
        ASSERT_TRUE(across && place.Left >= -1 && place.Top >= -1 && place.Top + place.Height <= english.Height() + 1)
            << "a place reaches more than a pixel past the picture";
    }
    // Past a picture's edge it is black, as on the screen around it.
    const auto at = [](const TPicture &picture, int x, int y) {
        return x < picture.Width() ? picture.At(x, y) : 0u;
    };
    int strays = 0;
    const int width = std::max(english.Width(), translated.Width());
    for (int y = 0; y < english.Height(); ++y)
        for (int x = 0; x < width; ++x) {
            if (at(translated, x, y) == at(english, x, y))
                continue;
            const bool placed = std::any_of(places.Places.begin(), places.Places.end(),
                                            [&](const TRect &place) { return StrictlyInside(place, x, y); });
            if (!placed && ++strays <= 5)
                ADD_FAILURE() << "a word's pixel outside its place at " << x << ", " << y;
        }
    EXPECT_EQ(strays, 0) << "pixels outside the words' places";
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWords,
                         testing::Combine(testing::ValuesIn(Languages), testing::ValuesIn(WordPlaces)),
                         [](const testing::TestParamInfo<TLanguagePlaces> &info) {
                             return std::string(std::get<0>(info.param)) + "_" + Stem(std::get<1>(info.param).Name);
                         });

// Every picture with words has its places listed, so none escapes the test above.
TEST(TranslatedWords, EveryPictureWithWordsHasItsPlaces)
{
    std::set<std::string_view> listed;
    for (const TWordPlaces &places : WordPlaces)
        listed.insert(places.Name);
    for (std::string_view name : PictureNames)
        EXPECT_EQ(listed.count(name), HasWords(name) ? 1u : 0u) << name;
}

} // namespace
