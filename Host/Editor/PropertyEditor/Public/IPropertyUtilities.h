// IPropertyUtilities: services of the view that runs a layout.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"
#include "UObject/WeakObjectPtrTemplates.h"

class FAssetThumbnailPool;
struct FPropertyChangedEvent;

class IPropertyUtilities
{
public:
	virtual ~IPropertyUtilities() {}

	// Rebuilds the view's layout now.
	virtual void ForceRefresh() = 0;

	// Rebuilds the view's layout before it next draws.
	virtual void RequestRefresh() = 0;

	// Runs the action after the current layout or change has finished.
	virtual void EnqueueDeferredAction(FSimpleDelegate DeferredAction) = 0;

	virtual bool IsPropertyEditingEnabled() const = 0;

	virtual TSharedPtr<FAssetThumbnailPool> GetThumbnailPool() const = 0;

	virtual void NotifyFinishedChangingProperties(const FPropertyChangedEvent& PropertyChangedEvent) = 0;

	virtual const TArray<TWeakObjectPtr<UObject>>& GetSelectedObjects() const = 0;

	virtual bool HasClassDefaultObject() const = 0;
};
