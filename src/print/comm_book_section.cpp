/*
 * Prints the communication book on a single page. A heading row gives three groups of number, Call
 * ID and name columns. Then 50 rows follow, each holding entries k and k + 50 in the first two
 * groups, while the third group carries only its headings. Call IDs and names are decoded with the
 * run's codec.
 */
#include "print/comm_book_section.h"

#include "config/app_state.h"
#include "config/code_text.h"
#include "config/ui_language.h"
#include "platform/text_codec.h"
#include "print/print_run.h"
#include "print/print_text.h"

#include <vector>

namespace print {
namespace {

constexpr int kNumberHeadingKey = 3007;
constexpr int kEntriesPerColumn = 50;
constexpr int kGroups = 3;  // the third carries headings only

// Left edges of the number, call-ID and name columns of each group, in percent.
constexpr double kGroupColumns[kGroups][3] = {{10, 18, 28}, {38, 46, 56}, {66, 74, 84}};

}  // namespace

void Prt_CommBook(PrintJob& job) {
    const config::AppState& state = job.context.state;
    const platform::TextCodec& codec = job.context.codec;
    PageFrame& page = job.page;
    page.BeginSectionPage(job.context.texts.text(PrintText::CommBookText, job.lang()));

    const QString number = config::Lang(state.Language, kNumberHeadingKey);
    std::vector<Column> row;
    for (const auto& group : kGroupColumns)
        for (const QString& heading : {number, QStringLiteral("Call ID"), QStringLiteral("Name")})
            row.push_back({group[row.size() % 3], heading});
    page.PrintRow(row);

    for (int k = 0; k < kEntriesPerColumn; ++k) {
        row.clear();
        for (int group = 0; group < 2; ++group) {
            // For k = 3 the row shows entries 3 and 53; the printed number is the index itself,
            // from 0 to 99.
            const int index = k + group * kEntriesPerColumn;
            const config::CommBookEntry& entry = state.CurConfig.CommBook[index];
            const auto& at = kGroupColumns[group];
            row.push_back({at[0], QString::number(index)});
            row.push_back({at[1], config::CutAtNul(codec.decode(entry.CallId.raw()))});
            row.push_back({at[2], config::CutAtNul(codec.decode(entry.Name.raw()))});
        }
        page.PrintRow(row);
    }
    page.EndSectionPage();
}

}  // namespace print
