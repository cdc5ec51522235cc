// The value boxes, the option groups and lists of the value panel, and Apply.
#include "channels/FrmCHBatch.h"

namespace channels {

void FrmCHBatch::Option1_Click(int index) { (void)index; }

void FrmCHBatch::Option3_Click(int index) { (void)index; }

void FrmCHBatch::Option6_Click(int index) { (void)index; }

void FrmCHBatch::Combo1_Click(int index) { (void)index; }

void FrmCHBatch::CommandApply_Click() {}

}  // namespace channels
