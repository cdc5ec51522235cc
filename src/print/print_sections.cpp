#include "print/channel_section.h"
#include "print/comm_book_section.h"
#include "print/embedded_info_section.h"
#include "print/print_run.h"

namespace print {

// Entry k prints the section of selection flag k (check box Check1(k)); the run calls them
// in its fixed order. Flags 1 and 2 start no section.
SectionTable StandardSections() {
    SectionTable sections;
    sections[0] = Prt_UHFChannel;
    sections[7] = Prt_CommBook;
    sections[8] = Prt_EMG;
    // 3 function settings, 4 DTMF, 5 2-tone, 6 5-tone, 9 alert: their sections go here.
    return sections;
}

}  // namespace print
