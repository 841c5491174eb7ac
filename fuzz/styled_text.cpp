// Reads any text as the host's markup and writes it as RTF.
#include "render/styled_text.h"

#include "fuzz/support/target.h"
#include "host/formats.h"

namespace velto::fuzz {
namespace {

constexpr float kDefaultFontSize = 12;

// No text may close the document's group, or leave one open.
bool IsOneGroup(TextView rtf) {
    int32_t depth = 0;
    for (size_t at = 0; at < rtf.size(); ++at) {
        if (rtf[at] == u'{') ++depth;
        if (rtf[at] == u'}' && --depth == 0) return rtf.find_first_not_of(u"\r\n", at + 1) == rtf.npos;
        if (rtf[at] == u'\\') ++at;
    }
    return false;
}

void FuzzStyledText(std::string_view input) {
    StyledText styled;
    StyledTextParse(styled, host::ToUtf16(input), FontInitArial(kDefaultFontSize), {});
    int32_t covered = 0;
    for (const StyleRun& run : styled.runs) {
        Require(run.start >= 1 && run.end <= styled.text.length(), "a run lies within the text");
        Require(run.start == covered + 1, "the runs follow each other without a gap or an overlap");
        covered = run.end;
    }
    Require(covered == styled.text.length(), "the runs cover the text");
    const UString rtf = StyledTextToRtf(styled);
    Require(rtf.empty() || IsOneGroup(rtf), "the RTF is one group");
}

const Target kTarget("styled_text", FuzzStyledText);

}  // namespace
}  // namespace velto::fuzz
