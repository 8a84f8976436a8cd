#pragma once

#include "tray/Gone.h"
