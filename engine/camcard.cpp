// Intake closing from the cam card: centerline + duration / 2 - 180.
#include "engine/camcard.h"

double intakeclosingabdc(float duration, float centerline) {
  return double{centerline} + double{duration} / 2.0 - 180.0;
}
