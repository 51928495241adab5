// Placeholder until the real header lands.
#pragma once
