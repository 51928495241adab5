#pragma once

#include "CoreMinimal.h"
#include "IDetailCustomization.h"

class IDetailLayoutBuilder;

// The class layout of ASquareSpawn. It adds nothing: square spawners are laid out by the spawner
// layout (FBaseQueueCppSlate), which the property editor applies to every class derived from
// ABaseSpawn.
class FSquareSpawnSlate : public IDetailCustomization
{
public:
	static TSharedRef<IDetailCustomization> MakeInstance();

	// IDetailCustomization interface
	using IDetailCustomization::CustomizeDetails;
	virtual void CustomizeDetails(IDetailLayoutBuilder& DetailBuilder) override;
	// End of IDetailCustomization interface
};
