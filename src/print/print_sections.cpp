#include "print/alert_section.h"
#include "print/channel_section.h"
#include "print/comm_book_section.h"
#include "print/dtmf_section.h"
#include "print/embedded_info_section.h"
#include "print/five_tone_section.h"
#include "print/option_section.h"
#include "print/print_run.h"
#include "print/two_tone_section.h"

namespace print {

// Entry k prints the section of selection flag k (check box Check1(k)); the run calls them
// in its fixed order. Flags 1 and 2 start no section.
SectionTable StandardSections() {
    SectionTable sections;
    sections[0] = Prt_UHFChannel;
    sections[3] = Prt_Option;
    sections[4] = Prt_DTMF;
    sections[5] = Prt_2Tone;
    sections[6] = Prt_5Tone;
    sections[7] = Prt_CommBook;
    sections[8] = Prt_EMG;
    sections[9] = Prt_Alert;
    return sections;
}

}  // namespace print
