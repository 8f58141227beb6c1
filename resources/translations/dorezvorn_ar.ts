<?xml version="1.0" encoding="utf-8"?>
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
        <source>Vorn AI Home Button</source>
        <translation>زر Vorn للذكاء الاصطناعي</translation>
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
</context>
</TS>