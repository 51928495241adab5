/*
 * Stores the size argument, constant or bound, for GetSize to read.
 */
#include "Widgets/Layout/SSpacer.h"

SSpacer::SSpacer() = default;

SSpacer::~SSpacer() = default;

void SSpacer::Construct(const FArguments& InArgs)
{
	SpacerSize = InArgs._Size;
}
