// SLeafWidget: a widget without children (text, images, spacers).
#pragma once

#include "CoreMinimal.h"
#include "Widgets/SWidget.h"

class SLATECORE_API SLeafWidget : public SWidget
{
protected:
	SLeafWidget() = default;
};
