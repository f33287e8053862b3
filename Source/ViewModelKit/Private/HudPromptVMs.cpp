/*
 * Constructs the HUD prompt models and their container. The container's add and remove calls have
 * empty bodies, and its getter returns an empty array.
 */
#include "HudInteractionPromptViewModel.h"
#include "HudInteractionPromptsContainerViewModel.h"
#include "HudK16PeekingPromptsViewModel.h"

UHudInteractionPromptViewModel::UHudInteractionPromptViewModel()
{
	Message = TEXT("");
	// A prompt begins as an available button press, so other kinds must set the type themselves.
	Type = EInteractionPromptType::PressButton;
	IsAvailable = true;
	DisabledMessage = TEXT("");
	Description = FText::GetEmpty();
}

void UHudInteractionPromptViewModel::ClearData() {}

UHudInteractionPromptsContainerViewModel::UHudInteractionPromptsContainerViewModel() {}

void UHudInteractionPromptsContainerViewModel::AddPrompt(UHudInteractionPromptViewModel* promptVM) {}

TArray<UHudInteractionPromptViewModel*> UHudInteractionPromptsContainerViewModel::GetPromptVMArray() const
{
	// Returned by value, so changing the result never alters the container.
	return {};
}

void UHudInteractionPromptsContainerViewModel::RemoveAllPrompts() {}

void UHudInteractionPromptsContainerViewModel::RemovePrompt(FName id) {}

UHudK16PeekingPromptsViewModel::UHudK16PeekingPromptsViewModel() {}
