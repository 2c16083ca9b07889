#pragma once
// The resource numbers of the maker's pictures, for the program and its resource script.
// They come after the program's icon (1): the shell shows a program's first icon.

#define RX_PICTURE_PHONE_MESSAGE 101
#define RX_PICTURE_GPRS_ANTENNA 102
#define RX_PICTURE_RADIO_TOWER 103
#define RX_PICTURE_GAUGE 104
