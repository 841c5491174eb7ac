// The demo: velto_demo BUNDLE opens a window; velto_demo BUNDLE FOLDER writes a picture of each view there.
#include <chrono>
#include <cstdio>
#include <fstream>

#include "demo/form.h"
#include "host/windows/bundle.h"

namespace demo {
namespace {

using velto::ImageKind;

// In the order of the view numbers, since WritePictures looks up view - 1 and takes its last view
// from the length of the list.
constexpr const char* kViewNames[] = {"day",   "week",     "month",      "user-columns", "rooms",
                                      "gantt", "day-rows", "month-rows", "split-days"};
constexpr Date kMondayOfPictures{8, 3, 2027};  // fixed, so that they come out the same each time
constexpr int32_t kFlatPicker = 1;

Date MondayOfThisWeek() {
    namespace chrono = std::chrono;
    const auto today = chrono::floor<chrono::days>(chrono::system_clock::now());
    // The difference of two weekdays is always 0 to 6, so a Sunday goes back six days and not
    // forward one. The clock counts in UTC, so the day changes at midnight there.
    const chrono::year_month_day monday = today - (chrono::weekday(today) - chrono::Monday);
    const auto field = [](auto value) { return static_cast<int16_t>(value); };
    return {field(unsigned{monday.day()}), field(unsigned{monday.month()}), field(int{monday.year()})};
}

bool Export(Calendar& calendar, ImageKind kind, const std::filesystem::path& file) {
    const host::Result result = calendar.Call(Cmd::ExportPicture, kind);
    // No result and a picture without formats both count as failure. Of several formats only the
    // first is written.
    if (result.undefined() || result.picture().formats.empty()) return false;
    return static_cast<bool>(std::ofstream(file, std::ios::binary) << result.picture().formats[0].bytes);
}

bool WritePictures(Form& form, const std::filesystem::path& folder) {
    // Taken before anything is changed, so it shows the view and the picker as the constructor
    // left them.
    bool written = form.SaveScreenshot(folder / "form.png");
    form.calendar.host.Call(Cmd::MonthCalSetStyle, form.picker, kFlatPicker);
    form.ShowView(ViewKind::Month);
    written &= form.SaveScreenshot(folder / "form-flat-picker.png");
    for (int32_t view = 1; view <= std::ssize(kViewNames); ++view) {
        const std::string name = std::to_string(view) + '-' + kViewNames[view - 1];
        form.ShowView(ViewKind{view});
        // The &= runs every export even after one has failed, so a single bad file does not cost
        // the others. View 3 gives 3-month.png and 3-month.svg.
        written &= Export(form.calendar, ImageKind::Png, folder / (name + ".png"));
        written &= Export(form.calendar, ImageKind::Svg, folder / (name + ".svg"));
    }
    return written;
}

}  // namespace
}  // namespace demo

int main(int argc, char** argv) {
    // A missing argument and a bundle that does not load both end in the same message.
    const host::EntryPoint entry = argc > 1 ? host::LoadBundle(argv[1]) : nullptr;
    if (!entry) {
        std::puts("Cannot load the bundle. Usage: velto_demo BUNDLE [FOLDER FOR PICTURES]");
        return 1;
    }
    const bool picturesOnly = argc > 2;
    // Declared before the form, so that it is destroyed after it: the form's destructor still
    // sends events through the host.
    host::Host host(entry);
    demo::Form form(host, picturesOnly ? demo::kMondayOfPictures : demo::MondayOfThisWeek());
    if (!picturesOnly) {
        form.printsEvents = true;
        form.Run();
    } else if (!demo::WritePictures(form, argv[2])) {
        std::puts("A picture could not be written.");
        return 1;
    }
}
