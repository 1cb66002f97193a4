#pragma once

#include "client/documents/frames/AliasChoiceFrame.h"

// The fixed lists of orders as drop-downs, their texts from DBALIASES: the order's type and status
// (the cancelled status too) and an item's status. A value the list lacks selects nothing and reads
// back as 0. GUI thread only.
namespace Clientwarehouse {

class TOrderTypeFrame : public Clientdocuments::TAliasChoiceFrame
{
    Q_OBJECT

public:
    explicit TOrderTypeFrame(QWidget* parent = nullptr);
};

class TOrderStatusFrame : public Clientdocuments::TAliasChoiceFrame
{
    Q_OBJECT

public:
    explicit TOrderStatusFrame(QWidget* parent = nullptr);
};

class TOrderItemStatusFrame : public Clientdocuments::TAliasChoiceFrame
{
    Q_OBJECT

public:
    explicit TOrderItemStatusFrame(QWidget* parent = nullptr);
};

} // namespace Clientwarehouse
