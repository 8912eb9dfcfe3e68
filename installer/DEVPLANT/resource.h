#pragma once
// Resource identifiers of DEVPLANT.
#define IDS_INSTALLING 1
#define IDD_PROGRESS 101
#define IDC_PROGRESS_BAR 100
#define IDC_PROGRESS_TEXT 102
