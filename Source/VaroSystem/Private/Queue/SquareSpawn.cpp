/*
 * Adds an empty constructor and sets nothing of its own.
 */
#include "Queue/SquareSpawn.h"

ASquareSpawn::ASquareSpawn()
{
}
