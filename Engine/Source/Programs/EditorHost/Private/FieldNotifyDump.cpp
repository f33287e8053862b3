#include "FieldNotifyDump.h"
#include "FieldNotification/NotifyFieldValueChanged.h"

void WriteFieldNotify(FJsonWriter& Writer, UClass* Class)
{
	Writer.BeginArray();
	// The descriptor answers through an object: the class default object, built only for classes that notify.
	const bool bNotifies = Class && Class->ImplementsInterface(UNotifyFieldValueChanged::StaticClass());
	if (INotifyFieldValueChanged* Notifier = bNotifies ? Cast<INotifyFieldValueChanged>(Class->GetDefaultObject()) : nullptr)
	{
		Notifier->GetFieldNotificationDescriptor().ForEachField(Class, [&Writer](UE::FieldNotification::FFieldId Field) {
			Writer.BeginObject();
			Writer.Key("name");
			Writer.String(Field.GetName().View());
			Writer.Key("index");
			Writer.Int(Field.GetIndex());
			Writer.EndObject();
			return true;
		});
	}
	Writer.EndArray();
}
