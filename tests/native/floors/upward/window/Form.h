#pragma once

#include "platform/Input.h"
