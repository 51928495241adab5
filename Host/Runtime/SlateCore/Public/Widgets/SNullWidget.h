// SNullWidget: the one shared empty widget that fills a slot nobody filled. It is collapsed.
#pragma once

#include "CoreMinimal.h"
#include "Widgets/SWidget.h"

class SLATECORE_API SNullWidget
{
public:
	static TSharedRef<SWidget> NullWidget;
};
