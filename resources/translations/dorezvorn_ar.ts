<?xml version="1.0" encoding="utf-8"?>

<!--
SPDX-FileCopyrightText: 2026 Dorez Vorn developers

SPDX-License-Identifier: GPL-3.0-or-later
-->

<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>DorezVorn</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>الهدف اليومي</translation>
    </message>
    <message>
        <source>Dorez Vorn</source>
        <translation>Dorez Vorn</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Health data is unavailable on this device.</source>
        <translation>البيانات الصحية غير متوفرة على هذا الجهاز.</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <source>Health Access</source>
        <translation>الوصول إلى الصحة</translation>
    </message>
    <message>
        <source>“Dorez Vorn” would like to read the data below. You can change this later in Settings.</source>
        <translation>يرغب «Dorez Vorn» في قراءة البيانات أدناه. يمكنك تغيير ذلك لاحقًا من الإعدادات.</translation>
    </message>
    <message>
        <source>Turn On All</source>
        <translation>تشغيل الكل</translation>
    </message>
    <message>
        <source>Allow “Dorez Vorn” to read</source>
        <translation>السماح لـ «Dorez Vorn» بقراءة</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>عدم السماح</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>السماح</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>لا توجد بيانات</translation>
    </message>
    <message>
        <source>Start walking to see your chart here.</source>
        <translation>ابدأ المشي لترى الرسم البياني هنا.</translation>
    </message>
    <message>
        <source>Imperial system (miles / inches)</source>
        <translation>النظام الإمبراطوري (ميل / بوصة)</translation>
    </message>
    <message>
        <source>Metric (km / cm)</source>
        <translation>النظام المتري (كم / سم)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>خفيف</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Notification benefits of walking</source>
        <translation>بضع خطوات تفيد صحتك، انطلق في نزهة!</translation>
    </message>
    <message>
        <source>Almost halfway through</source>
        <translation>اقتربت من منتصف الطريق</translation>
    </message>
    <message>
        <source>Half is done</source>
        <translation>أنجزت النصف</translation>
    </message>
    <message>
        <source>Notification finish line</source>
        <translation>خط النهاية أصبح قريبًا، واصل!</translation>
    </message>
    <message>
        <source>Notification close to the goal</source>
        <translation>بقيت خطوات قليلة على هدفك!</translation>
    </message>
    <message>
        <source>You achieved your goal</source>
        <translation>لقد حققت هدفك</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>الوحدات</translation>
    </message>
    <message>
        <source>Sync health data</source>
        <translation>مزامنة البيانات الصحية</translation>
    </message>
    <message>
        <source>Haptics</source>
        <translation>الاهتزاز</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>steps per day</source>
        <translation>خطوة يوميًا</translation>
    </message>
    <message numerus="yes">
        <source>%n steps out of %1</source>
        <translation>
            <numerusform>%n خطوة من أصل %1</numerusform>
            <numerusform>خطوة واحدة من أصل %1</numerusform>
            <numerusform>خطوتان من أصل %1</numerusform>
            <numerusform>%n خطوات من أصل %1</numerusform>
            <numerusform>%n خطوة من أصل %1</numerusform>
            <numerusform>%n خطوة من أصل %1</numerusform>
        </translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>سعرة</translation>
    </message>
    <message>
        <source>km</source>
        <translation>كم</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>ميل</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>السعرات الحرارية</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>مرحبًا بك في %1</translation>
    </message>
    <message>
        <source>Your steps, your daily goal and your progress, at a glance.</source>
        <translation>خطواتك وهدفك اليومي وتقدمك في لمحة واحدة.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>الخطوات</translation>
    </message>
    <message>
        <source>Walking + Running Distance</source>
        <translation>مسافة المشي والجري</translation>
    </message>
    <message>
        <source>Active Energy</source>
        <translation>الطاقة النشطة</translation>
    </message>
    <message>
        <source>Health Data Access Needed</source>
        <translation>مطلوب الوصول إلى البيانات الصحية</translation>
    </message>
    <message>
        <source>We need to access your steps count in order to provide you the best experience possible.</source>
        <translation>نحتاج إلى الوصول إلى عدد خطواتك لنقدم لك أفضل تجربة ممكنة.</translation>
    </message>
    <message>
        <source>Tap “Turn On All” and then “Allow” when the next screen is presented 👉</source>
        <translation>اضغط على «تشغيل الكل» ثم «السماح» عند ظهور الشاشة التالية 👈</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Motion &amp; Fitness Needed</source>
        <translation>مطلوب الوصول إلى الحركة واللياقة</translation>
    </message>
    <message>
        <source>This feature requires motion and fitness data.</source>
        <translation>تتطلب هذه الميزة بيانات الحركة واللياقة.</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>الخطوات</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>الأسبوع</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>الفترة</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 بالمئة</translation>
    </message>
    <message>
        <source>How am I doing this week?</source>
        <translation>كيف يسير أسبوعي؟</translation>
    </message>
    <message>
        <source>What is my streak?</source>
        <translation>ما سلسلتي الحالية؟</translation>
    </message>
    <message>
        <source>What was my best day?</source>
        <translation>ما أفضل يوم لي؟</translation>
    </message>
    <message>
        <source>How often did I reach my goal?</source>
        <translation>كم مرة بلغتُ هدفي؟</translation>
    </message>
    <message>
        <source>What is my daily average?</source>
        <translation>ما متوسط خطواتي اليومي؟</translation>
    </message>
    <message numerus="yes">
        <source>%1 steps</source>
        <translation>
            <numerusform>%1 خطوة</numerusform>
            <numerusform>%1 خطوة</numerusform>
            <numerusform>%1 خطوة</numerusform>
            <numerusform>%1 خطوات</numerusform>
            <numerusform>%1 خطوة</numerusform>
            <numerusform>%1 خطوة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 steps so far this week, %2 more than by this time last week.</source>
        <translation>%1 خطوة حتى الآن هذا الأسبوع، أي أكثر بـ %2 مما كانت عليه في الوقت نفسه من الأسبوع الماضي.</translation>
    </message>
    <message>
        <source>%1 steps so far this week, %2 fewer than by this time last week.</source>
        <translation>%1 خطوة حتى الآن هذا الأسبوع، أي أقل بـ %2 مما كانت عليه في الوقت نفسه من الأسبوع الماضي.</translation>
    </message>
    <message>
        <source>%1 steps so far this week, as many as by this time last week.</source>
        <translation>%1 خطوة حتى الآن هذا الأسبوع، بالقدر نفسه الذي كانت عليه في الوقت نفسه من الأسبوع الماضي.</translation>
    </message>
    <message>
        <source>That is %1 % of your goal for these %2.</source>
        <translation>هذا يعادل %1 % من هدفك لهذه الفترة (%2).</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>Last week, same days</source>
        <translation>الأسبوع الماضي، الأيام نفسها</translation>
    </message>
    <message>
        <source>All of last week</source>
        <translation>الأسبوع الماضي كاملًا</translation>
    </message>
    <message>
        <source>Goal for these days</source>
        <translation>الهدف لهذه الأيام</translation>
    </message>
    <message>
        <source>Days at goal</source>
        <translation>أيام بلوغ الهدف</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>الأسبوع الماضي</translation>
    </message>
    <message>
        <source>No streak right now. Reach %1 steps today to start one.</source>
        <translation>لا توجد سلسلة حاليًا. حقّق %1 خطوة اليوم لبدء سلسلة جديدة.</translation>
    </message>
    <message>
        <source>Reach your goal today to make it %1.</source>
        <translation>حقّق هدفك اليوم لتصل السلسلة إلى %1.</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>السلسلة الحالية</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>أطول سلسلة</translation>
    </message>
    <message>
        <source>No steps</source>
        <translation>لا خطوات</translation>
    </message>
    <message>
        <source>Your best day ever was %1 with %2 steps.</source>
        <translation>كان أفضل يوم لك على الإطلاق %1 بعدد %2 خطوة.</translation>
    </message>
    <message>
        <source>No steps yet.</source>
        <translation>لا توجد خطوات بعد.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>هذا العام</translation>
    </message>
    <message>
        <source>Ever</source>
        <translation>على الإطلاق</translation>
    </message>
    <message>
        <source>You reached your goal of %1 steps on %2 of %3 days this month and on %4 of %5 days this year.</source>
        <translation>بلغتَ هدفك البالغ %1 خطوة في %2 من %3 يوم هذا الشهر، وفي %4 من %5 يوم هذا العام.</translation>
    </message>
    <message>
        <source>You walked %1 steps a day in the last 7 days.</source>
        <translation>مشيتَ %1 خطوة يوميًا خلال آخر 7 أيام.</translation>
    </message>
    <message>
        <source>That is %1 % of your goal.</source>
        <translation>هذا يعادل %1 % من هدفك.</translation>
    </message>
    <message>
        <source>No steps in the last 7 days.</source>
        <translation>لا توجد خطوات خلال آخر 7 أيام.</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 أيام</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 يومًا</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 شهرًا</translation>
    </message>
    <message>
        <source>There are no steps in your health data yet.</source>
        <translation>لا توجد خطوات في بياناتك الصحية بعد.</translation>
    </message>
    <message>
        <source>Vorn AI</source>
        <translation>Vorn AI</translation>
    </message>
    <message>
        <source>Answers are worked out on this device. Nothing leaves it.</source>
        <translation>تُحسب الإجابات على هذا الجهاز. لا شيء يغادره.</translation>
    </message>
    <message>
        <source>Health data</source>
        <translation>البيانات الصحية</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>الوصول</translation>
    </message>
    <message>
        <source>Dorez Vorn may read these types of health data.</source>
        <translation>يمكن لـ Dorez Vorn قراءة هذه الأنواع من البيانات الصحية.</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>لم يُطلب بعد</translation>
    </message>
    <message>
        <source>Denied</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>مسموح</translation>
    </message>
    <message>
        <source>Entered by you</source>
        <translation>أدخلتَها بنفسك</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>Other app</source>
        <translation>تطبيق آخر</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>مصادر البيانات</translation>
    </message>
    <message>
        <source>Where sources overlap, only the highest one counts. Move a source to change the order.</source>
        <translation>حيث تتداخل المصادر، لا يُحتسب إلا المصدر الأعلى. انقل مصدرًا لتغيير الترتيب.</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>آخر 7 أيام</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Default order</source>
        <translation>الترتيب الافتراضي</translation>
    </message>
    <message>
        <source>No %1 samples yet.</source>
        <translation>لا توجد قياسات لـ %1 بعد.</translation>
    </message>
    <message numerus="yes">
        <source>%1 samples</source>
        <translation>
            <numerusform>%1 قياس</numerusform>
            <numerusform>%1 قياس</numerusform>
            <numerusform>%1 قياس</numerusform>
            <numerusform>%1 قياسات</numerusform>
            <numerusform>%1 قياسًا</numerusform>
            <numerusform>%1 قياس</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>اختيار ملف…</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: الملف غير موجود</translation>
    </message>
    <message>
        <source>%1 records · %2 records/s</source>
        <translation>%1 سجل · %2 سجل/ثانية</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was changed.</source>
        <translation>أُلغي الاستيراد. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>لم يتغير شيء.</translation>
    </message>
    <message>
        <source>%1 samples added, %2 already there, %3 records of other types skipped, in %4 s.</source>
        <translation>أُضيف %1 قياس، و%2 موجودة مسبقًا، وتُخطّي %3 سجل من أنواع أخرى، خلال %4 ثانية.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance</comment>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>About Dorez Vorn</source>
        <translation>حول Dorez Vorn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Profile folder</source>
        <translation>مجلد الملف الشخصي</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>التراخيص</translation>
    </message>
    <message>
        <source>Comfortaa font</source>
        <translation>خط Comfortaa</translation>
    </message>
    <message>
        <source>SIL Open Font License 1.1</source>
        <translation>SIL Open Font License 1.1</translation>
    </message>
    <message>
        <source>Symbols, video and pictures</source>
        <translation>الرموز والفيديو والصور</translation>
    </message>
    <message>
        <source>Made for Dorez Vorn and shipped with it</source>
        <translation>صُمّمت لـ Dorez Vorn وتُوزَّع معه</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row at or above your goal of %1 steps, since %2.</source>
        <translation>
            <numerusform>%n يوم على التوالي بلغتَ فيها هدفك البالغ %1 خطوة أو تجاوزته، منذ %2.</numerusform>
            <numerusform>يوم واحد بلغتَ فيه هدفك البالغ %1 خطوة أو تجاوزته، منذ %2.</numerusform>
            <numerusform>يومان على التوالي بلغتَ فيهما هدفك البالغ %1 خطوة أو تجاوزته، منذ %2.</numerusform>
            <numerusform>%n أيام على التوالي بلغتَ فيها هدفك البالغ %1 خطوة أو تجاوزته، منذ %2.</numerusform>
            <numerusform>%n يومًا على التوالي بلغتَ فيها هدفك البالغ %1 خطوة أو تجاوزته، منذ %2.</numerusform>
            <numerusform>%n يوم على التوالي بلغتَ فيها هدفك البالغ %1 خطوة أو تجاوزته، منذ %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ask Vorn AI</source>
        <translation>اسأل Vorn AI</translation>
    </message>
    <message>
        <source>Opens the Health data window to give access.</source>
        <translation>يفتح نافذة «البيانات الصحية» لمنح الوصول.</translation>
    </message>
    <message>
        <source>The file dialog could not be opened: a part of Qt it needs is not installed. Reinstalling Dorez Vorn brings it back.</source>
        <translation>تعذّر فتح نافذة اختيار الملفات: جزء من Qt تحتاج إليه غير مثبّت. إعادة تثبيت Dorez Vorn تعيده.</translation>
    </message>
    <message>
        <source>Exports and CSV files (%1)</source>
        <translation>ملفات التصدير وملفات CSV (%1)</translation>
    </message>
    <message>
        <source>Import new files from a folder</source>
        <translation>استيراد الملفات الجديدة من مجلد</translation>
    </message>
    <message>
        <source>While the app runs, files that appear or change in the folder (one your phone syncs into) are imported, and a notification says what was added.</source>
        <translation>أثناء تشغيل التطبيق، تُستورد الملفات التي تظهر في المجلد أو تتغير فيه (مجلد يزامن هاتفك معه)، ويخبرك إشعار بما أُضيف.</translation>
    </message>
    <message>
        <source>Stop Watching the Folder</source>
        <translation>إيقاف مراقبة المجلد</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>جارٍ استيراد %1…</translation>
    </message>
    <message>
        <source>Importing %1… %2 %</source>
        <translation>جارٍ استيراد %1… %2 %</translation>
    </message>
    <message>
        <source>New health data imported</source>
        <translation>تم استيراد بيانات صحية جديدة</translation>
    </message>
    <message>
        <source>%1: %2 new samples</source>
        <translation>%1: %2 من القياسات الجديدة</translation>
    </message>
    <message>
        <source>A file could not be imported</source>
        <translation>تعذّر استيراد ملف</translation>
    </message>
    <message>
        <source>A New Health Store Was Started</source>
        <translation>تم إنشاء مخزن جديد للبيانات الصحية</translation>
    </message>
    <message>
        <source>Your Health Data Cannot Be Read</source>
        <translation>تتعذّر قراءة بياناتك الصحية</translation>
    </message>
    <message>
        <source>The damaged health store was kept and moved to %1. The new store is empty until health data is added or imported.</source>
        <translation>تم الاحتفاظ بمخزن البيانات الصحية التالف ونقله إلى %1. يبقى المخزن الجديد فارغًا إلى أن تُضاف بيانات صحية أو تُستورد.</translation>
    </message>
    <message>
        <source>The health store %1 is damaged, so Dorez Vorn cannot show your steps. Starting a new store keeps the damaged file: it is moved aside, with the date in its name.</source>
        <translation>مخزن البيانات الصحية %1 تالف، لذا لا يستطيع Dorez Vorn عرض خطواتك. عند بدء مخزن جديد يُحتفظ بالملف التالف: يُنقل جانبًا ويحمل التاريخ في اسمه.</translation>
    </message>
    <message>
        <source>The damaged file could not be moved. Check that its folder can be written to.</source>
        <translation>تعذّر نقل الملف التالف. تحقّق من إمكانية الكتابة في مجلده.</translation>
    </message>
    <message>
        <source>Start a New Store</source>
        <translation>بدء مخزن جديد</translation>
    </message>
    <message>
        <source>Gadgetbridge database</source>
        <translation>قاعدة بيانات Gadgetbridge</translation>
    </message>
    <message>
        <source>Health Connect export</source>
        <translation>تصدير Health Connect</translation>
    </message>
    <message>
        <source>Health app export</source>
        <translation>تصدير من تطبيق صحي</translation>
    </message>
    <message>
        <source>CSV samples</source>
        <translation>قياسات CSV</translation>
    </message>
    <message>
        <source>Samsung Health export</source>
        <translation>تصدير Samsung Health</translation>
    </message>
    <message>
        <source>Fitbit export</source>
        <translation>تصدير Fitbit</translation>
    </message>
    <message>
        <source>Import an export of a health app, a watch, a wearable&apos;s companion app, Android, Google, Fitbit or Samsung Health (a zip, a database, a FIT or a CSV file). What is already in the store is not added again.</source>
        <translation>استورد تصديرًا من تطبيق صحي أو من ساعة أو من التطبيق المرافق لجهاز قابل للارتداء أو من Android أو Google أو Fitbit أو Samsung Health (ملف zip أو قاعدة بيانات أو ملف FIT أو CSV). ما هو محفوظ بالفعل لا يُضاف مرة أخرى.</translation>
    </message>
</context>
</TS>
