/*
 * Makes a details customization that leaves the panel as it is.
 */
#include "CustomSlate/SquareSpawnSlate.h"

#if !VAROSYSTEMSLATE_REDUCED

TSharedRef<IDetailCustomization> FSquareSpawnSlate::MakeInstance()
{
	// The returned reference owns the instance.
	return MakeShareable(new FSquareSpawnSlate());
}

void FSquareSpawnSlate::CustomizeDetails(IDetailLayoutBuilder& /*DetailBuilder*/)
{
}

#endif
