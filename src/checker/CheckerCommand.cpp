#include "checker/CheckerCommand.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "Version.h"
#include "checker/ImageCommand.h"
#include "checker/ProgressLine.h"
#include "checker/common/BinaryFile.h"
#include "checker/common/CodePages.h"
#include "checker/linting/AutorunCheck.h"
#include "checker/linting/CheckRun.h"
#include "checker/linting/ReportText.h"
#include "platform/AnsiText.h"

namespace reelstart::checker {

const char* const kCheckerUsage =
    "usage: ReelstartCheck [--quiet] [--drive X:] [--codepage N] [--preview FILE.png] [--write-autorun]\n"
    "                      [--image FILE.iso] [disc folder]\n"
    "       ReelstartCheck --version\n"
    "\n"
    "Explains the disc folder's Configuration.ini line by line as Reelstart reads it, warns about\n"
    "what is almost certainly a mistake, and tells what Reelstart will do with the disc.\n"
    "\n"
    "  disc folder         the folder that becomes the disc (default: the current folder); Reelstart\n"
    "                      runs from its root, so it is both the current folder and the drive's root\n"
    "  --drive X:          the drive letter the disc is assumed to be in (default E:)\n"
    "  --codepage N        the ANSI code page Configuration.ini was saved in (default 1252; also 874, 932\n"
    "                      and 1250 to 1258): titles and file names are read in it, as on a Windows set\n"
    "                      to that code page\n"
    "  --preview FILE.png  also draw the window as Reelstart draws it, into a PNG file\n"
    "  --write-autorun     write autorun.inf at the disc's root when it is missing or wrong\n"
    "  --image FILE.iso    also write the disc as an image to mount, test and burn (ISO 9660 with Joliet\n"
    "                      names, labelled with autorun.inf's label=); an earlier image of that name is\n"
    "                      replaced, any other file is not\n"
    "  --quiet             print only the warnings\n"
    "  --version           print the version of Reelstart this checker belongs to\n"
    "\n"
    "Exit status: 0 nothing to warn about, 1 warnings, 2 Configuration.ini or the disc folder cannot\n"
    "be read, 3 a wrong command line or a preview or image that could not be written.\n";

const char* const kCheckerVersion = "ReelstartCheck " REELSTART_VERSION_TEXT " (" REELSTART_PRODUCT
                                    " " REELSTART_VERSION_TEXT " by " REELSTART_COMPANY ")\n";

namespace {

std::optional<char> driveLetter(const std::string& text) {
    const bool shape = (text.size() == 1 || (text.size() == 2 && text[1] == ':'));
    if (!shape || !std::isalpha(static_cast<unsigned char>(text[0]))) return std::nullopt;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

void printReport(std::ostream& out, CheckRun& run, const CheckerOptions& options) {
    const CodePage* page = findCodePage(options.codePage);
    const std::string name = run.misnamed() ? toUtf8(*run.misnamed(), *page) : REELSTART_CONFIGURATION_FILE;
    out << "Reelstart configuration check of "
        << (std::filesystem::u8path(options.folder) / std::filesystem::u8path(name)).u8string()
        << ", the disc in drive " << options.drive << ":, read in code page " << codePageName(*page)
        << ":\n\nLine by line:\n";
    printLines(out, run.lines(), page);
    out << "\n";
    if (run.warnings().empty()) {
        out << "No warnings.\n";
    } else {
        out << (run.mistakeCount() > 0 ? "Warnings:\n" : "No warnings; notes:\n");
        printWarnings(out, run.warnings(), page);
    }
    out << "\nOutcome:\n";
    printOutcome(out, run);
}

// Writes autorun.inf when the check found it missing or wrong (also while the program it starts is
// still to be copied in); empty on success, else why nothing was written.
std::string writeAutorun(CheckRun& run, std::ostream& out, bool quiet) {
    for (const Warning& w : run.warnings()) {
        if (w.kind != WarningKind::Autorun || w.note) continue;
        const Fix* fix = w.fix ? &*w.fix : nullptr;
        for (const Fix& candidate : w.fixes) {
            if (!fix && candidate.files.count("autorun.inf")) fix = &candidate;
        }
        const auto existing = run.disc().hostPath("autorun.inf");
        if (!fix) {
            if (existing && !run.disc().readBytes("autorun.inf")) {
                const std::string why = whyNotReplaceable(*existing);
                return why.empty() ? existing->u8string() + " cannot be read; nothing was changed" : why;
            }
            if (!quiet) out << "\nautorun.inf needs no change: nothing written\n";
            return "";
        }
        const std::filesystem::path name = existing ? existing->filename() : std::filesystem::path("autorun.inf");
        const std::string problem = replaceFileInFolder(run.disc().folder(), name, fix->files.at("autorun.inf"));
        if (problem.empty() && !quiet)
            out << "\nautorun.inf written: " << (run.disc().folder() / name).u8string() << "\n";
        return problem;
    }
    if (!quiet) out << "\nautorun.inf is right as it is: nothing written\n";
    return "";
}

int checkFolder(const CheckerOptions& options, std::ostream& out, std::ostream& err, CheckerPlatform& platform) {
    const auto folder = std::filesystem::u8path(options.folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        err << "ReelstartCheck: " << options.folder << " is not a folder\n";
        return kExitUnreadable;
    }
    // A console author told what the check is doing once it takes more than a second.
    ProgressLine progress(out, !options.quiet && onConsole(out));
    CheckRun run(folder, CheckSettings{options.drive, options.codePage}, platform,
                 [&progress](const std::string& what) { progress.doing(what); });
    const CodePage* page = findCodePage(options.codePage);
    int status = run.mistakeCount() == 0 ? kExitClean : kExitWarnings;
    if (run.readError() && !run.misnamed()) {
        err << "ReelstartCheck: Configuration.ini cannot be read; Reelstart would show the error box '"
            << *run.readError() << "' and an empty window\n";
        if (options.image) err << "ReelstartCheck: the disc image was not written: the disc would show that box\n";
        return kExitUnreadable;
    }
    if (run.misnamed()) {
        err << "ReelstartCheck: Configuration.ini is missing, but '" << toUtf8(*run.misnamed(), *page)
            << "' is there: it is checked below as if it were renamed\n";
        status = kExitUnreadable;
    }
    if (options.quiet) {
        std::vector<Warning> mistakes;
        for (const Warning& w : run.warnings()) {
            if (!w.note) mistakes.push_back(w);
        }
        printWarnings(out, mistakes, page);
    } else {
        printReport(out, run, options);
    }
    if (options.writeAutorun) {
        const std::string problem = writeAutorun(run, out, options.quiet);
        if (!problem.empty()) {
            err << "ReelstartCheck: autorun.inf was not written: " << problem << "\n";
            return kExitUsage;
        }
    }
    if (options.preview) {
        const std::string problem = platform.writePreview(run.window(), *options.preview, options.codePage);
        if (!problem.empty()) {
            err << "ReelstartCheck: the preview was not written: " << problem << "\n";
            return kExitUsage;
        }
        if (!options.quiet) {
            out << "\nPreview: " << *options.preview << " (" << run.window().clientWidth() << " x "
                << run.window().clientHeight() << "), " << platform.previewNote() << "\n";
        }
    }
    if (options.image) {
        DiscFiles disc(folder, options.drive, options.codePage);
        if (const int failed = writeDiscImage(disc, *options.image, out, err, options.quiet)) return failed;
    }
    return status;
}

}  // namespace

std::optional<CheckerOptions> parseCheckerArguments(const std::vector<std::string>& args, std::string& error) {
    CheckerOptions options;
    bool folderGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--quiet" || a == "-q") {
            options.quiet = true;
        } else if (a == "--help" || a == "-h" || a == "/?") {
            options.help = true;
        } else if (a == "--version") {
            options.version = true;
        } else if (a == "--write-autorun") {
            options.writeAutorun = true;
        } else if (a == "--drive" || a == "--preview" || a == "--codepage" || a == "--image") {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            const std::string& value = args[++i];
            if (a == "--preview") {
                const std::string lower = ansiLower(value);
                if (lower.size() < 5 || lower.compare(lower.size() - 4, 4, ".png") != 0) {
                    error = "--preview writes a PNG file: give a name ending in .png, not '" + value + "'";
                    return std::nullopt;
                }
                options.preview = value;
            } else if (a == "--image") {
                options.image = value;
            } else if (a == "--codepage") {
                const int number = std::atoi(value.c_str());
                if (!findCodePage(number) || std::to_string(number) != value) {
                    error = "--codepage takes 874, 932 or 1250 to 1258, the ANSI code pages of Windows, not '" + value +
                            "'";
                    return std::nullopt;
                }
                options.codePage = number;
            } else if (auto letter = driveLetter(value)) {
                options.drive = *letter;
            } else {
                error = "--drive takes a drive letter such as E:, not '" + value + "'";
                return std::nullopt;
            }
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            error = "unknown option " + a;
            return std::nullopt;
        } else if (folderGiven) {
            error = "only one disc folder can be checked at a time";
            return std::nullopt;
        } else {
            options.folder = a;
            folderGiven = true;
        }
    }
    return options;
}

int runChecker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, CheckerPlatform& platform) {
    std::string error;
    const auto options = parseCheckerArguments(args, error);
    if (!options) {
        err << "ReelstartCheck: " << error << "\n" << kCheckerUsage;
        return kExitUsage;
    }
    if (options->help) {
        out << kCheckerUsage;
        return kExitClean;
    }
    if (options->version) {
        out << kCheckerVersion;
        return kExitClean;
    }
    // Whatever the folder holds, a failure to read it is reported, never left uncaught.
    try {
        return checkFolder(*options, out, err, platform);
    } catch (const std::exception& error) {
        err << "ReelstartCheck: the disc folder " << options->folder << " cannot be read: " << error.what() << "\n";
        return kExitUnreadable;
    }
}

}  // namespace reelstart::checker
