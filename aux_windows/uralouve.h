#pragma once
// The picture dialog "Message du cobaye": a fixed dialog with the test animal's picture,
// which tells the student that the animal is well. It closes through its close box only.

#include "toolkit/form.h"

class QLabel;

class TFormRalouve : public toolkit::Form {
    Q_OBJECT
public:
    explicit TFormRalouve(TFormRalouve *&reference);

    QLabel *Image1 = nullptr; // 200 × 340, at (16, 16)

    static constexpr int ClientWidth = 235;
    static constexpr int ClientHeight = 359;
};

extern TFormRalouve *FormRalouve;
