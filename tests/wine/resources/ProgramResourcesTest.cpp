// Reads the resources back from the built Reelstart.exe the way Windows does: the manifest the
// loader applies, the version block the file's properties show, the icon Explorer and the window
// use. The program file is REELSTART_EXE_UNDER_TEST (a path of this machine, read through
// Wine's drive Z:).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <set>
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

const std::string kExe = windowsPath("Z:" REELSTART_EXE_UNDER_TEST);

// The program loaded as data: its resources can be read, none of its code runs.
class ProgramImage {
public:
    ProgramImage()
        : module_(LoadLibraryExA(kExe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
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

TEST(ProgramResources, ManifestIsResourceOneWithItsKeySettings) {
    ProgramImage image;
    ASSERT_NE(image.module(), nullptr) << kExe;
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
        {"Common Controls 6",
         R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"},
        {"not DPI aware", ">false</dpiAware>"},
        {"GDI scaling", ">true</gdiScaling>"},
        {"the program's name and version",
         std::string(R"(name=")") + REELSTART_COMPANY "." REELSTART_PRODUCT R"(" version=")" + version + "\""},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.what);
        EXPECT_NE(manifest.find(e.text), std::string::npos) << e.text;
    }
    EXPECT_EQ(manifest.find("<!--"), std::string::npos) << "the comments stay in the source";
}

class VersionBlock {
public:
    VersionBlock() {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(kExe.c_str(), &ignored);
        data_.resize(size);
        if (size == 0 || !GetFileVersionInfoA(kExe.c_str(), 0, size, data_.data())) data_.clear();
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

TEST(ProgramResources, VersionBlockNamesTheProgramAndItsVersion) {
    VersionBlock block;
    ASSERT_TRUE(block.present()) << kExe;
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
        {"FileDescription", REELSTART_DESCRIPTION},
        {"FileVersion", REELSTART_VERSION_TEXT},
        {"ProductVersion", REELSTART_VERSION_TEXT},
        {"LegalCopyright", REELSTART_COPYRIGHT},
        {"OriginalFilename", "Reelstart.exe"},
        {"InternalName", REELSTART_PRODUCT},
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

TEST(ProgramResources, IconHasEachSizeAndIsTheFilesFirst) {
    ProgramImage image;
    ASSERT_NE(image.module(), nullptr) << kExe;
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

}  // namespace
