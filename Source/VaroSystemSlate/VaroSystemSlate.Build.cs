using UnrealBuildTool;

public class VaroSystemSlate : ModuleRules
{
	public VaroSystemSlate(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[] { "VaroSystem", "Core", "CoreUObject", "SlateCore", "GameplayTags" });

		PrivateDependencyModuleNames.AddRange(new string[] { "Slate", "PropertyEditor", "UnrealEd", "EditorStyle" });
	}
}
