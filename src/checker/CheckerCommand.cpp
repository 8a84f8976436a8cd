#include "checker/CheckerCommand.h"

#include <cctype>
#include <filesystem>

#include "Version.h"
#include "checker/CheckRun.h"
#include "checker/ReportText.h"

namespace reelstart::checker {

const char* const kCheckerUsage =
    "usage: ReelstartCheck [--quiet] [--drive X:] [--preview FILE.png] [disc folder]\n"
    "       ReelstartCheck --version\n"
    "\n"
    "Explains the disc folder's Configuration.ini line by line as Reelstart reads it, warns about\n"
    "what is almost certainly a mistake, and tells what Reelstart will do with the disc.\n"
    "\n"
    "  disc folder         the folder that becomes the disc (default: the current folder); Reelstart\n"
    "                      runs from its root, so it is both the current folder and the drive's root\n"
    "  --drive X:          the drive letter the disc is assumed to be in (default E:)\n"
    "  --preview FILE.png  also draw the window as Reelstart draws it, into a PNG file\n"
    "  --quiet             print only the warnings\n"
    "  --version           print the version of Reelstart this checker belongs to\n"
    "\n"
    "Exit status: 0 nothing to warn about, 1 warnings, 2 Configuration.ini cannot be read,\n"
    "3 a wrong command line or a preview that could not be written.\n";

const char* const kCheckerVersion =
    "ReelstartCheck " REELSTART_VERSION_TEXT " (" REELSTART_PRODUCT " " REELSTART_VERSION_TEXT " by " REELSTART_COMPANY ")\n";

namespace {

std::optional<char> driveLetter(const std::string& text) {
    const bool shape = (text.size() == 1 || (text.size() == 2 && text[1] == ':'));
    if (!shape || !std::isalpha(static_cast<unsigned char>(text[0]))) return std::nullopt;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

void printReport(std::ostream& out, CheckRun& run, const CheckerOptions& options) {
    out << "Reelstart configuration check of " << (std::filesystem::path(options.folder) / "Configuration.ini").string()
        << ", the disc in drive " << options.drive << ":\n\nLine by line:\n";
    printLines(out, run.lines());
    out << "\n";
    if (run.warnings().empty()) {
        out << "No warnings.\n";
    } else {
        out << "Warnings:\n";
        printWarnings(out, run.warnings());
    }
    out << "\nOutcome:\n";
    printOutcome(out, run);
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
        } else if (a == "--drive" || a == "--preview") {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            const std::string& value = args[++i];
            if (a == "--preview") {
                options.preview = value;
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
    std::error_code ec;
    if (!std::filesystem::is_directory(options->folder, ec)) {
        err << "ReelstartCheck: " << options->folder << " is not a folder\n";
        return kExitUnreadable;
    }
    CheckRun run(options->folder, options->drive, platform);
    int status = run.warnings().empty() ? kExitClean : kExitWarnings;
    if (run.readError()) {
        err << "ReelstartCheck: Configuration.ini cannot be read; Reelstart would show the error box '"
            << *run.readError() << "' and an empty window\n";
        status = kExitUnreadable;
    } else if (options->quiet) {
        printWarnings(out, run.warnings());
    } else {
        printReport(out, run, *options);
    }
    if (options->preview) {
        const std::string problem = platform.writePreview(run.form(), *options->preview);
        if (!problem.empty()) {
            err << "ReelstartCheck: the preview was not written: " << problem << "\n";
            return kExitUsage;
        }
        if (!options->quiet) {
            out << "\nPreview: " << *options->preview << " (" << run.form().clientWidth() << " x "
                << run.form().clientHeight() << "), " << platform.previewNote() << "\n";
        }
    }
    return status;
}

}  // namespace reelstart::checker
