// IDetailCustomization: a class layout. The property editor makes one through the registered
// factory each time a view builds its layout, calls CustomizeDetails once on it, and keeps it until
// the layout is rebuilt or the view closes.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SharedPointer.h"

class IDetailLayoutBuilder;

class IDetailCustomization : public TSharedFromThis<IDetailCustomization>
{
public:
	virtual ~IDetailCustomization() {}

	// Called when the layout that owns this instance is about to be thrown away.
	virtual void PendingDelete() {}

	virtual void CustomizeDetails(IDetailLayoutBuilder& DetailBuilder) = 0;

	virtual void CustomizeDetails(const TSharedPtr<IDetailLayoutBuilder>& DetailBuilder)
	{
		CustomizeDetails(*DetailBuilder);
	}
};
