#include "info/info_windows.h"
