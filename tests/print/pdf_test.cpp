// The host printer writing PDF files: pages as the run ends them, text that extracts,
// nothing left by a failed run, and short pages drawn small enough to stay above the
// footer. Read back with poppler's pdfinfo and pdftotext.
#include "print_fixture.h"

#include "platform/host_printer.h"
#include "platform/printer.h"
#include "support/populated_config.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <random>

namespace {

using print_testing::PrintFixture;

// The tests run the real host printer writing into a temporary directory. Each PDF is read back
// with external tools, so the whole fixture is skipped when those tools are absent.
class PdfTest : public PrintFixture {
protected:
    void SetUp() override {
        // Skipping before the base SetUp means a skipped test never opens the main window.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
        PrintFixture::SetUp();
        ASSERT_TRUE(out.isValid());
    }

    QString pdf() const { return out.path() + QStringLiteral("/print.pdf"); }

    void setPaper(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation) {
        // The paper and orientation are set on the host device before printToPdf, which keeps
        // them.
        host.device().setPageSize(QPageSize(paper));
        host.device().setPageOrientation(orientation);
    }

    // printToPdf ticks only the given flags and copies the fixture's context with the recording
    // printer swapped for the host printer. It answers the printer dialog with OK, so the run
    // writes to print.pdf in the temporary directory.
    void printToPdf(std::initializer_list<int> flags,
                    const print::SectionTable& sections = print::StandardSections()) {
        host.device().setOutputFormat(QPrinter::PdfFormat);
        host.device().setOutputFileName(pdf());
        selection.Flags = {};
        for (int flag : flags)
            selection.Flags[flag] = 1;
        const print::PrintContext base = context();
        const print::PrintContext onHost{host,        prompts,    facts,       base.state,
                                         base.info,   base.codec, base.texts,  base.makers};
        prompts.answerPrinter(platform::Answer::Ok);
        print::PrintSelected(selection, platform::PrinterDialog::Print, onHost, sections);
    }

    static QString tool(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        // The wait is up to 30 s. A timeout fails the expectation, but whatever output was read is
        // still returned.
        EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    int pages() {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(tool("pdfinfo", {pdf()}));
        // When pdfinfo prints no page count, for example because there is no file, the result is 0
        // pages.
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    // Passing "-" as the output makes pdftotext write the text to standard output.
    QString text() { return tool("pdftotext", {pdf(), QStringLiteral("-")}); }
    // Hidden files are listed too, so a leftover temporary file next to the PDF would be noticed.
    QStringList filesInOut() const { return QDir(out.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir out;
    platform::HostPrinter host;
};

TEST_F(PdfTest, ChannelsBookAndInformationMakeFourPagesWithTextThatExtracts) {
    useChinese();
    addChannels(6);
    // With six channels, flags 0, 7 and 8 give two channel pages, the book and the information
    // page.
    printToPdf({0, 7, 8});
    EXPECT_EQ(selection.PrintDone, 1);
    EXPECT_EQ(pages(), 4);
    const QString extracted = text();
    EXPECT_TRUE(extracted.contains(QStringLiteral("对讲机编程信息")));
    EXPECT_TRUE(extracted.contains(QStringLiteral("通信簿")));
    // Whitespace is allowed around the number because text extraction may space the footer
    // differently.
    EXPECT_TRUE(extracted.contains(QRegularExpression(QStringLiteral("-\\s*4\\s*-"))));
    EXPECT_EQ(filesInOut(), QStringList{QStringLiteral("print.pdf")});
}

TEST_F(PdfTest, ARunThatDrawsNothingWritesNoFile) {
    // Flags 1 and 2 run no section, so the run succeeds without drawing anything.
    printToPdf({1, 2});
    EXPECT_EQ(selection.PrintDone, 1);
    EXPECT_TRUE(filesInOut().isEmpty());
}

TEST_F(PdfTest, AnUnwritableTargetLeavesNothingAndSaysWhere) {
    prompts.acknowledgeOkBoxes();
    host.device().setOutputFormat(QPrinter::PdfFormat);
    // The target sits in a subdirectory that does not exist, so the file cannot be created.
    const QString target = out.path() + QStringLiteral("/missing/print.pdf");
    host.device().setOutputFileName(target);
    selection.Flags = {};
    selection.Flags[7] = 1;
    const print::PrintContext base = context();
    prompts.answerPrinter(platform::Answer::Ok);
    print::PrintSelected(selection, platform::PrinterDialog::Print,
                         {host, prompts, facts, base.state, base.info, base.codec, base.texts,
                          base.makers});
    EXPECT_EQ(selection.PrintDone, 0);
    ASSERT_EQ(prompts.messageTexts().size(), 1u);
    // The single message names the target path.
    EXPECT_TRUE(prompts.messageTexts()[0].contains(target));
    // Listing all entries, hidden ones included, shows that neither the file nor the missing
    // directory was created.
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_EQ(host.device().outputFileName(), target);  // chosen again at the next run
}

TEST_F(PdfTest, AFailedRunLeavesAnExistingFileAsItWas) {
    {
        QFile existing(pdf());
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("earlier printout");
    }
    print::SectionTable sections = print::StandardSections();
    // The replacement section 3 draws a title before throwing, so the failure comes after
    // something has already gone to the device.
    sections[3] = [](print::PrintJob& job) {
        job.page.PrintTitle();
        throw platform::PrintError(platform::PrintFault::CannotStartPage, QStringLiteral("test"));
    };
    prompts.acknowledgeOkBoxes();
    printToPdf({7, 3}, sections);
    EXPECT_EQ(selection.PrintDone, 0);
    QFile kept(pdf());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The earlier contents are intact, and the next check shows that no other file was left beside
    // it.
    EXPECT_EQ(kept.readAll(), QByteArray("earlier printout"));
    EXPECT_EQ(filesInOut(), QStringList{QStringLiteral("print.pdf")});
}

// A full channel page is the tallest; on every paper its last row ends at least 2 pt above
// the footer's text, and a page drawn at scale is made no smaller than that needs. Poppler's
// word boxes are the font's own bounds, a little outside the line height.
TEST_F(PdfTest, EveryPaperKeepsTheLastRowOfAFullPageClearOfTheFooter) {
    // Five channels fill exactly one channel page, the tallest page there is.
    addChannels(5);
    // The pattern captures each word's top, bottom and text from pdftotext's box output, where y
    // grows down the page.
    const QRegularExpression word(
        QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)<"));
    for (const QPageSize::PageSizeId paper :
         {QPageSize::A4, QPageSize::Letter, QPageSize::A5, QPageSize::Legal}) {
        for (const QPageLayout::Orientation orientation :
             {QPageLayout::Portrait, QPageLayout::Landscape}) {
            SCOPED_TRACE(QPageSize::key(paper).toStdString() +
                         (orientation == QPageLayout::Landscape ? " landscape" : " upright"));
            setPaper(paper, orientation);
            printToPdf({0});
            ASSERT_EQ(pages(), 1);
            const QString boxes =
                tool("pdftotext", {QStringLiteral("-bbox"), pdf(), QStringLiteral("-")});
            double footerTop = 0, lowestText = 0;
            for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
                // Every word "1" overwrites footerTop, so the footer's number, printed last, is
                // the one kept. The dashes are skipped, and all other words push lowestText down
                // to their lowest bottom.
                if (m.captured(3) == QLatin1String("1"))  // the footer "- 1 -", drawn last
                    footerTop = m.captured(1).toDouble();
                else if (m.captured(3) != QLatin1String("-"))
                    lowestText = std::max(lowestText, m.captured(2).toDouble());
            }
            // A zero would mean no footer word was found, which would make the gap meaningless.
            ASSERT_GT(footerTop, 0);
            const double gap = footerTop - lowestText;
            EXPECT_GE(gap, 2.0);
            // When the page is drawn scaled down, the gap must also stay under 4 pt, so the scale
            // shrinks the page no further than needed.
            if (host.PageScale() < 1) {
                EXPECT_LT(gap, 4.0) << "scale " << host.PageScale();
            }
        }
    }
}

// Every section of a fully populated configuration, in both languages: the last page is the
// alert's, and the page header's and every section's captions come out as the very
// characters printed: no Kangxi radical in place of an ideograph (⽂件名 for 文件名).
TEST_F(PdfTest, SelectAllOfAPopulatedConfigurationEndsOnItsLastSectionsPage) {
    // A fixed seed fills the configuration identically on every run.
    std::mt19937 rng(32);
    testing_support::FillConfigForImage(state(), rng, testing_support::Population::Everything);
    // Any five-tone code of length 0 is raised to 1.
    for (config::ToneCode& code : state().CurConfig.Signal.FiveTone.List)
        code.Length = std::max<uint8_t>(code.Length, 1);
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese);
        if (chinese)
            useChinese();
        const auto option = [this](const char* key) {
            return config::LangSection(state().Language, "OPTION", key);
        };
        const auto fixed = [this](print::PrintText entry) {
            return context().texts.text(entry, state().Language.LangIndex);
        };
        // All ten flags are ticked, the hidden 1 and 2 included.
        printToPdf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        ASSERT_EQ(selection.PrintDone, 1);
        const int n = pages();
        EXPECT_GE(n, 152 + 9);
        const QString extracted = text();
        // pdftotext ends each page with a form feed, so entry n - 1 is the last page's text.
        const QStringList pageTexts = extracted.split(QLatin1Char('\f'));
        ASSERT_GE(pageTexts.size(), n);
        EXPECT_TRUE(pageTexts[n - 1].contains(QRegularExpression(QStringLiteral("-\\s*%1\\s*-").arg(n))));
        EXPECT_TRUE(pageTexts[n - 1].contains(lang(2613)));
        const QString all = pageTexts.join(QString());
        for (const QString& caption :
             {fixed(print::PrintText::PageTitle), fixed(print::PrintText::ModelTypeLabel),
              fixed(print::PrintText::FileNameLabel), lang(3009), lang(1701), QStringLiteral("DTMF"),
              option("60051"), option("60052"), fixed(print::PrintText::CommBookText),
              fixed(print::PrintText::EmbeddedInfoText), lang(2600), lang(1742), lang(1612),
              option("60043"), option("60095"), lang(2612)})
            EXPECT_TRUE(all.contains(caption)) << caption.toStdString();
        // This range covers the CJK radical blocks; any such character means a radical was
        // extracted in place of an ideograph.
        EXPECT_FALSE(extracted.contains(QRegularExpression(QStringLiteral("[\\x{2E80}-\\x{2FDF}]"))));
    }
}

}  // namespace
