#pragma once
// The columns of the channel grid as every part of the program numbers them: the row
// labels, the ten channel fields (column 6 keeps the numbering and is never shown), the
// ">>" column that opens the channel editor and the filler that takes the width left over.

namespace config {

namespace GridColumn {
enum : int {
    Label = 0,
    RxFreq,
    TxFreq,
    Name,
    Step,
    Bandwidth,
    Unused6,
    TxPower,
    RxTone,
    TxTone,
    OptSignal,
    Details,
    Filler,
    Count,

    FirstField = RxFreq,  // the columns a channel writes or clears
    LastField = OptSignal,
};
}  // namespace GridColumn

}  // namespace config
