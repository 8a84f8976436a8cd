// Reads the resources back from the built Reelstart.exe and ReelstartCheck.exe the way Windows
// does: the manifest the loader applies, the version block the file's properties show, the icon
// Explorer and the window use, and the licence texts each program carries. The program files are
// REELSTART_EXE_UNDER_TEST and CHECKER_EXE_UNDER_TEST, the licence texts' sources are under
// REELSTART_SOURCE_DIR (paths of this machine, read through Wine's drive Z:).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Version.h"
#include "app/win32/resources/ResourceIds.h"

namespace {

// The system's loader wants backslashes.
std::string windowsPath(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// A Windows program of the build and what it should say of itself.
struct Program {
    const char* what;
    std::string path;
    const char* fileName;
    const char* description;
    bool showsWindows;  // the program's own window and dialogs, not a console
    std::vector<const char*> notices;  // the parts of others it holds, by their file in notices/
};

const Program kPrograms[] = {
    {"Reelstart", windowsPath("Z:" REELSTART_EXE_UNDER_TEST), "Reelstart.exe", REELSTART_DESCRIPTION, true,
     {"mingw-w64-runtime", "gcc-runtime"}},
    {"ReelstartCheck", windowsPath("Z:" CHECKER_EXE_UNDER_TEST), "ReelstartCheck.exe",
     REELSTART_CHECKER_DESCRIPTION, false, {"mingw-w64-runtime", "gcc-runtime", "gdtoa", "winpthreads", "zlib"}},
};

std::string programName(const testing::TestParamInfo<Program>& info) { return info.param.what; }

// A text file of the sources, with Windows line ends as the programs carry it.
std::string sourceText(const std::string& relative) {
    std::ifstream file(windowsPath("Z:" REELSTART_SOURCE_DIR "/" + relative), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::string crlf;
    for (char c : text.str()) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

// The program loaded as data: its resources can be read, none of its code runs.
class ProgramImage {
public:
    explicit ProgramImage(const std::string& path)
        : module_(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~ProgramImage() {
        if (module_) FreeLibrary(module_);
    }
    ProgramImage(const ProgramImage&) = delete;
    ProgramImage& operator=(const ProgramImage&) = delete;

    HMODULE module() const { return module_; }
    // The bytes of a resource, empty when there is none.
    std::string resource(LPCSTR type, LPCSTR name) const {
        HRSRC found = FindResourceA(module_, name, type);
        if (!found) return {};
        HGLOBAL loaded = LoadResource(module_, found);
        const auto* bytes = static_cast<const char*>(LockResource(loaded));
        return bytes ? std::string(bytes, SizeofResource(module_, found)) : std::string();
    }

private:
    HMODULE module_;
};

class ProgramResources : public testing::TestWithParam<Program> {};

TEST_P(ProgramResources, ManifestIsResourceOneWithItsKeySettings) {
    const Program& program = GetParam();
    ProgramImage image(program.path);
    ASSERT_NE(image.module(), nullptr) << program.path;
    const std::string manifest = image.resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    ASSERT_FALSE(manifest.empty()) << "no RT_MANIFEST 1";
    const std::string version = REELSTART_VERSION_TEXT ".0.0";
    struct Expected {
        const char* what;
        std::string text;
    };
    const Expected expected[] = {
        {"runs with the user's rights", R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)"},
        {"Windows Vista", "{e2011457-1546-43c5-a5fe-008deee3d3f0}"},
        {"Windows 7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
        {"Windows 8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
        {"Windows 8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
        {"Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
        {"not DPI aware", ">false</dpiAware>"},
        {"the program's name and version", std::string(R"(name=")") + REELSTART_COMPANY "." +
                                               std::string(program.fileName, std::strlen(program.fileName) - 4) +
                                               R"(" version=")" + version + "\""},
        {"its description", std::string("<description>") + program.description + "</description>"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.what);
        EXPECT_NE(manifest.find(e.text), std::string::npos) << e.text;
    }
    // Only a program with windows of its own asks for the look of the running Windows in its
    // dialogs and for sharp text on scaled screens.
    const Expected windowsOnly[] = {
        {"Common Controls 6", R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"},
        {"GDI scaling", ">true</gdiScaling>"},
    };
    for (const Expected& e : windowsOnly) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(manifest.find(e.text) != std::string::npos, program.showsWindows) << e.text;
    }
    EXPECT_EQ(manifest.find("<!--"), std::string::npos) << "the comments stay in the source";
}

class VersionBlock {
public:
    explicit VersionBlock(const std::string& path) {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
        data_.resize(size);
        if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, data_.data())) data_.clear();
    }
    bool present() const { return !data_.empty(); }
    const VS_FIXEDFILEINFO* fixed() const {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueA(data_.data(), "\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) return nullptr;
        return static_cast<const VS_FIXEDFILEINFO*>(value);
    }
    // A string of the block for U.S. English in Unicode, as the file's properties read it.
    std::string text(const std::string& name) const {
        void* value = nullptr;
        UINT length = 0;
        const std::string path = "\\StringFileInfo\\040904B0\\" + name;
        if (!VerQueryValueA(data_.data(), path.c_str(), &value, &length) || length == 0) return "(missing)";
        return std::string(static_cast<const char*>(value));
    }
    std::vector<std::uint32_t> translations() const {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueA(data_.data(), "\\VarFileInfo\\Translation", &value, &length)) return {};
        const auto* words = static_cast<const std::uint16_t*>(value);
        std::vector<std::uint32_t> result;
        for (UINT i = 0; i + 1 < length / 2; i += 2) result.push_back(words[i] << 16 | words[i + 1]);
        return result;
    }

private:
    std::vector<char> data_;
};

TEST_P(ProgramResources, VersionBlockNamesTheProgramAndItsVersion) {
    const Program& program = GetParam();
    VersionBlock block(program.path);
    ASSERT_TRUE(block.present()) << program.path;
    const VS_FIXEDFILEINFO* fixed = block.fixed();
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(REELSTART_VERSION_MAJOR << 16 | REELSTART_VERSION_MINOR));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "no debug or pre-release flag";

    EXPECT_EQ(block.translations(), std::vector<std::uint32_t>{0x040904B0u});
    const struct {
        const char* name;
        std::string value;
    } strings[] = {
        {"ProductName", REELSTART_PRODUCT},
        {"CompanyName", REELSTART_COMPANY},
        {"FileDescription", program.description},
        {"FileVersion", REELSTART_VERSION_TEXT},
        {"ProductVersion", REELSTART_VERSION_TEXT},
        {"LegalCopyright", REELSTART_COPYRIGHT ", " REELSTART_LICENCE},
        {"OriginalFilename", program.fileName},
        {"InternalName", std::string(program.fileName, std::strlen(program.fileName) - 4)},
    };
    for (const auto& s : strings) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(block.text(s.name), s.value);
    }
}

#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width, height, colors, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

// Explorer shows a program file with the first icon group it holds.
BOOL CALLBACK firstName(HMODULE, LPCSTR, LPSTR name, LONG_PTR found) {
    *reinterpret_cast<ULONG_PTR*>(found) = reinterpret_cast<ULONG_PTR>(name);
    return FALSE;
}

TEST_P(ProgramResources, IconHasEachSizeAndIsTheFilesFirst) {
    ProgramImage image(GetParam().path);
    ASSERT_NE(image.module(), nullptr) << GetParam().path;
    ULONG_PTR first = 0;
    EnumResourceNamesA(image.module(), RT_GROUP_ICON, firstName, reinterpret_cast<LONG_PTR>(&first));
    EXPECT_EQ(first, static_cast<ULONG_PTR>(REELSTART_ICON));

    const std::string group = image.resource(RT_GROUP_ICON, MAKEINTRESOURCEA(REELSTART_ICON));
    ASSERT_GE(group.size(), 6u);
    const auto* header = reinterpret_cast<const WORD*>(group.data());
    EXPECT_EQ(header[1], 1) << "an icon, not a cursor";
    const WORD count = header[2];
    ASSERT_EQ(group.size(), 6u + count * sizeof(IconGroupEntry));
    const auto* entries = reinterpret_cast<const IconGroupEntry*>(group.data() + 6);

    std::set<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        const IconGroupEntry& e = entries[i];
        const int size = e.width == 0 ? 256 : e.width;
        SCOPED_TRACE(std::to_string(size) + " px");
        sizes.insert(size);
        EXPECT_EQ(e.height == 0 ? 256 : e.height, size);
        EXPECT_EQ(e.bitCount, 32) << "full colour with an alpha channel";
        // The image itself, turned into an icon of its size as the system does it.
        std::string bytes = image.resource(RT_ICON, MAKEINTRESOURCEA(e.id));
        ASSERT_EQ(bytes.size(), e.bytes);
        HICON icon = CreateIconFromResourceEx(reinterpret_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()),
                                              TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectA(info.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        EXPECT_EQ(bitmap.bmHeight, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 256}));
}

// A program copied alone onto a disc carries its own licence and the notices of the parts of
// others it holds, whose licences ask for them to go with the program.
TEST_P(ProgramResources, CarriesItsLicenceAndTheNoticesOfWhatItHolds) {
    const Program& program = GetParam();
    ProgramImage image(program.path);
    ASSERT_NE(image.module(), nullptr) << program.path;
    const std::string notices = image.resource(RT_RCDATA, MAKEINTRESOURCEA(REELSTART_NOTICES));
    ASSERT_FALSE(notices.empty()) << "no licence texts";
    const std::string licence = sourceText("LICENSE");
    ASSERT_GT(licence.size(), 500u) << "the LICENSE file was not read";
    EXPECT_NE(notices.find(licence), std::string::npos) << "not the licence of LICENSE";
    EXPECT_EQ(notices.find(program.fileName), 0u) << "the texts do not say which program they belong to";
    for (const char* part : program.notices) {
        SCOPED_TRACE(part);
        const std::string text = sourceText(std::string("src/app/win32/resources/notices/") + part + ".txt");
        ASSERT_FALSE(text.empty());
        EXPECT_NE(notices.find(text), std::string::npos);
    }
    EXPECT_EQ(notices.find('\n'), notices.find("\r\n") + 1) << "Windows line ends";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramResources, testing::ValuesIn(kPrograms), programName);

}  // namespace
