#pragma once

#include "playback/Launch.h"
